/*
 * Fills one named text parameter with the player's experience, read from the player level
 * aggregate on each request, so no copy here can go stale.
 */
#include "Quillmoor/Localization/PlayerInfoLocalizationParametersManager.h"

#include <utility>

#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"

namespace Tarnwick::Quillmoor::Localization {

PlayerInfoLocalizationParametersManager::PlayerInfoLocalizationParametersManager(
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate)
    : playerLevelAggregate_(std::move(playerLevelAggregate)) {}

std::optional<std::string> PlayerInfoLocalizationParametersManager::GetParameterValue(
    std::string_view param) {
    if (param == PlayerExperienceParameter) {
        // Plain digits without thousands separators, whatever the current language.
        return std::to_string(playerLevelAggregate_->PlayerExperience());
    }
    return std::nullopt;
}

}  // namespace Tarnwick::Quillmoor::Localization
