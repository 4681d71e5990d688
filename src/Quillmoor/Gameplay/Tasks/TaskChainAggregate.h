#pragma once

#include <memory>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Platform/Ui/Sprite.h"

namespace Tarnwick::Quillmoor::Gameplay::Characters {
class CharacterAggregate;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskChainConfig;
struct TaskChainSetting;

// How chains are presented, from the chain settings: which build a character's house, which move the
// character in, and which house rewards a chain. Only the first setting of a chain counts; an unknown
// chain is no setting, false, or no picture. Never fails.
class TaskChainAggregate {
public:
    using Inject = Platform::Di::Inject<TaskChainConfig, Characters::CharacterAggregate>;

    TaskChainAggregate(std::shared_ptr<const TaskChainConfig> taskChainConfig,
                       std::shared_ptr<const Characters::CharacterAggregate> characterAggregate);

    // Null for a chain without a setting.
    [[nodiscard]] const TaskChainSetting* GetChainSetting(std::string_view modelType) const;
    [[nodiscard]] bool IsCharacterHouseBuildChain(std::string_view type) const;
    [[nodiscard]] bool IsCharacterMoveInChain(std::string_view type) const;
    [[nodiscard]] bool IsCharacterHouseBuildOrWarmingChain(std::string_view type) const;
    // The house of the chain's character for a house chain; null otherwise, or for an unknown character.
    [[nodiscard]] Platform::Ui::SpritePtr GetCompletionRewardSprite(std::string_view taskType) const;

private:
    std::shared_ptr<const TaskChainConfig> taskChainConfig_;
    std::shared_ptr<const Characters::CharacterAggregate> characterAggregate_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
