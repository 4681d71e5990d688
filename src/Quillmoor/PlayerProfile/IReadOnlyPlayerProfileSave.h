#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tarnwick::Quillmoor::PlayerProfile {
class IReadOnlyPublicProfile;
}

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the player's own profile.
class IReadOnlyPlayerProfileSave {
public:
    virtual ~IReadOnlyPlayerProfileSave() = default;

    [[nodiscard]] virtual const std::optional<std::string>& TownName() const = 0;
    [[nodiscard]] virtual int32_t TownNameChangeCount() const = 0;
    [[nodiscard]] virtual bool TownNameChangePrompted() const = 0;
    // Never missing: the first read creates an empty record in the document.
    [[nodiscard]] virtual const PlayerProfile::IReadOnlyPublicProfile& PublicProfile() const = 0;

protected:
    IReadOnlyPlayerProfileSave() = default;
    IReadOnlyPlayerProfileSave(const IReadOnlyPlayerProfileSave&) = default;
    IReadOnlyPlayerProfileSave& operator=(const IReadOnlyPlayerProfileSave&) = default;
    IReadOnlyPlayerProfileSave(IReadOnlyPlayerProfileSave&&) = default;
    IReadOnlyPlayerProfileSave& operator=(IReadOnlyPlayerProfileSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
