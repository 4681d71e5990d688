#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// What other players may see of a player: level, town name, avatar and the end of the VIP pass.
class IReadOnlyPublicProfile {
public:
    virtual ~IReadOnlyPublicProfile() = default;

    [[nodiscard]] virtual int32_t Level() const = 0;
    // None for a missing or blank text.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> TownName() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> AvatarName() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> VIPExpiryTime() const = 0;

protected:
    IReadOnlyPublicProfile() = default;
    IReadOnlyPublicProfile(const IReadOnlyPublicProfile&) = default;
    IReadOnlyPublicProfile& operator=(const IReadOnlyPublicProfile&) = default;
    IReadOnlyPublicProfile(IReadOnlyPublicProfile&&) = default;
    IReadOnlyPublicProfile& operator=(IReadOnlyPublicProfile&&) = default;
};

// A profile answer of another player: none when the account carries no public record.
using PublicProfileOption = Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyPublicProfile>>;

}  // namespace Tarnwick::Quillmoor::PlayerProfile
