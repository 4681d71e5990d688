#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// The player's public record, kept in the save and read in the same form from other players' accounts.
class PublicProfile : public IReadOnlyPublicProfile {
public:
    [[nodiscard]] int32_t Level() const override { return level; }
    void SetLevel(int32_t value) { level = value; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> TownName() const override;
    // None stores no text; a value is stored unchanged, blank or not.
    void SetTownName(const Tarnwick::Common::Option<std::string>& value);
    [[nodiscard]] Tarnwick::Common::Option<std::string> AvatarName() const override;
    void SetAvatarName(const Tarnwick::Common::Option<std::string>& value);
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> VIPExpiryTime() const override;
    void SetVIPExpiryTime(const Tarnwick::Common::Option<Platform::DateTime>& value);

    static const Platform::Json::ClassContract<PublicProfile>& JsonContract();

private:
    int32_t level = 0;
    std::optional<std::string> townName;
    std::optional<std::string> avatarName;
    std::optional<Platform::DateTime> vipExpiryTime;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
