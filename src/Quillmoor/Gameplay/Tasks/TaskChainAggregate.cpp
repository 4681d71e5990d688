/*
 * Looks up how a chain is presented and derives the house questions from it. Every query goes
 * through GetChainSetting(), which scans the configured rows from the front, so all of them agree
 * on which row counts. Only the reward picture also needs the character aggregate.
 */
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

TaskChainAggregate::TaskChainAggregate(
    std::shared_ptr<const TaskChainConfig> taskChainConfig,
    std::shared_ptr<const Characters::CharacterAggregate> characterAggregate)
    : taskChainConfig_(std::move(taskChainConfig)), characterAggregate_(std::move(characterAggregate)) {}

// The pointer leads into the config's own vector: it must not outlive the config, and a change to
// that vector can invalidate it.
const TaskChainSetting* TaskChainAggregate::GetChainSetting(std::string_view modelType) const {
    const auto& settings = taskChainConfig_->TaskChainSettings;
    const auto found = std::find_if(settings.begin(), settings.end(), [&](const TaskChainSetting& setting) {
        // An exact match, so "tildarenovates" does not find a row for "TildaRenovates". If two
        // rows name the same chain, the later one is never reached.
        return setting.TaskType == modelType;
    });
    return found != settings.end() ? &*found : nullptr;
}

bool TaskChainAggregate::IsCharacterHouseBuildChain(std::string_view type) const {
    const TaskChainSetting* setting = GetChainSetting(type);
    return setting != nullptr && setting->HouseBuildChain;
}

bool TaskChainAggregate::IsCharacterMoveInChain(std::string_view type) const {
    const TaskChainSetting* setting = GetChainSetting(type);
    return setting != nullptr && setting->HouseWarmingChain;
}

bool TaskChainAggregate::IsCharacterHouseBuildOrWarmingChain(std::string_view type) const {
    const TaskChainSetting* setting = GetChainSetting(type);
    return setting != nullptr && (setting->HouseBuildChain || setting->HouseWarmingChain);
}

Platform::Ui::SpritePtr TaskChainAggregate::GetCompletionRewardSprite(std::string_view taskType) const {
    const TaskChainSetting* setting = GetChainSetting(taskType);
    // A row with neither flag gives no picture even if it names a character. The null test must
    // stay first, as the flags are read through the pointer.
    if (setting == nullptr || !(setting->HouseBuildChain || setting->HouseWarmingChain)) {
        return nullptr;
    }
    return characterAggregate_->GetHouse(setting->CharacterName).GetOrElse(nullptr);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
