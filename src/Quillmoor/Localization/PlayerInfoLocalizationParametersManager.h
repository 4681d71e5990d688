#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Localization/LocalizationParametersManagerBase.h"

namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}

namespace Tarnwick::Quillmoor::Localization {

// The player's own values in texts: "PLAYER_XP", the experience towards the next level.
class PlayerInfoLocalizationParametersManager final : public LocalizationParametersManagerBase {
public:
    using Inject = Platform::Di::Inject<PlayerLevel::IPlayerLevelAggregate>;

    static constexpr std::string_view PlayerExperienceParameter = "PLAYER_XP";

    explicit PlayerInfoLocalizationParametersManager(
        std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate);

    // Names match exactly: "player_xp" is not known here.
    [[nodiscard]] std::optional<std::string> GetParameterValue(std::string_view param) override;

private:
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
};

}  // namespace Tarnwick::Quillmoor::Localization
