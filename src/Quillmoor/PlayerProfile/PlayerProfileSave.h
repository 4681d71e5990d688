#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPlayerProfileSave.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"

namespace Tarnwick::Quillmoor::GameSave {

// The player's own profile: town name, how often it changed, whether renaming was offered, and the
// public record other players see.
class PlayerProfileSave : public IReadOnlyPlayerProfileSave {
public:
    [[nodiscard]] const std::optional<std::string>& TownName() const override { return townName_; }
    void SetTownName(std::optional<std::string> value) { townName_ = std::move(value); }
    [[nodiscard]] int32_t TownNameChangeCount() const override { return townNameChangeCount_; }
    void SetTownNameChangeCount(int32_t value) { townNameChangeCount_ = value; }
    [[nodiscard]] bool TownNameChangePrompted() const override { return townNameChangePrompted_; }
    void SetTownNameChangePrompted(bool value) { townNameChangePrompted_ = value; }

    // The stored record, or a new empty one that is stored first.
    [[nodiscard]] PlayerProfile::PublicProfile& PublicProfile();
    [[nodiscard]] const PlayerProfile::IReadOnlyPublicProfile& PublicProfile() const override;

    static const Platform::Json::ClassContract<PlayerProfileSave>& JsonContract();

private:
    std::optional<std::string> townName_;
    int32_t townNameChangeCount_ = 0;
    bool townNameChangePrompted_ = false;
    // Made on first read, also through the view.
    mutable std::shared_ptr<PlayerProfile::PublicProfile> publicProfile;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
