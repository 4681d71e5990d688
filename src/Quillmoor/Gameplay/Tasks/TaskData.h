#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Tasks/ITaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskBehaviour.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainType.h"
#include "Quillmoor/PlayerResources/Rewards/ResourceReward.h"

namespace Tarnwick::Quillmoor::Config {
class ILevelRestrictionConfigAttribute;
class LevelRestrictionConfigAttribute;
}  // namespace Tarnwick::Quillmoor::Config

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskLocalizationAttribute;
class VisualProgressionAttribute;

// One task definition: a step (`Level`) of a chain (`Type`) that a story character asks for. It wants
// board items (and at times coins) and pays items, coins, experience and resources. Read from a row of the
// table "TaskData"; the catalogue shares it, and the completion checks write `itemsGot` at run time.
class TaskData : public ITaskData {
public:
    using ResourceRewardList = std::vector<PlayerResources::Rewards::ResourceReward>;
    using IdList = std::vector<std::string>;

    TaskData();
    ~TaskData() override;
    TaskData(const TaskData&);
    TaskData& operator=(const TaskData&);
    TaskData(TaskData&&) noexcept;
    TaskData& operator=(TaskData&&) noexcept;

    // Carried by stored definitions; the game reads its texts from terms instead.
    std::string title;
    std::string requestText;
    std::string thanksText;
    std::string visualProg;
    // The story character who asks.
    std::string characterName;
    int32_t RewardExperience = 0;
    int32_t RewardCoins = 0;
    // Conversations when the chain is accepted and when the task is completed; empty: none.
    std::string StartingConversation;
    std::string EndingConversation;
    // Coins the player must hold and pays on completion, when 1 or more.
    int32_t CompleteCost = 0;
    Tasks::TaskChainType ChainType = Tasks::TaskChainType::Task;
    // The wanted items the last completion check found on the board.
    int32_t itemsGot = 0;
    Tasks::TaskBehaviour TaskBehaviour = Tasks::TaskBehaviour::Default;
    std::shared_ptr<Tasks::VisualProgressionAttribute> VisualProgressionAttribute;
    std::shared_ptr<Config::LevelRestrictionConfigAttribute> LevelRestrictionAttribute;
    std::shared_ptr<Tasks::TaskLocalizationAttribute> TaskLocalizationAttribute;

    [[nodiscard]] const std::string& Type() const override { return type_; }
    void SetType(std::string value) { type_ = std::move(value); }
    [[nodiscard]] int32_t Level() const override { return level_; }
    void SetLevel(int32_t value) { level_ = value; }
    [[nodiscard]] std::string ID() const override { return GetId(); }

    // The stored id, else the chain's name followed by the level in decimal ("TildaRenovates1"), which is
    // then stored.
    [[nodiscard]] const std::string& GetId() const;
    // Same chain and level.
    [[nodiscard]] bool Equal(const TaskData& target) const;

    [[nodiscard]] const ResourceRewardList& ResourceRewards() const { return resourceRewards_; }
    [[nodiscard]] ResourceRewardList& ResourceRewards() { return resourceRewards_; }
    // Tasks that must all be completed before this one may start.
    [[nodiscard]] const IdList& Blockers() const { return blockers_; }
    [[nodiscard]] IdList& Blockers() { return blockers_; }
    // Tasks started when this one completes.
    [[nodiscard]] const IdList& Unlocks() const { return unlocks_; }
    [[nodiscard]] IdList& Unlocks() { return unlocks_; }
    // One entry per wanted item, in the order of the card's slots.
    [[nodiscard]] const IdList& WantedItems() const { return wantedItems_; }
    [[nodiscard]] IdList& WantedItems() { return wantedItems_; }
    // Items given to the gifts box, one each.
    [[nodiscard]] const IdList& Rewards() const { return rewards_; }
    [[nodiscard]] IdList& Rewards() { return rewards_; }

    // The attributes only while enabled.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Config::ILevelRestrictionConfigAttribute>>
    GetLevelRestrictionConfigAttribute() const;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Tasks::TaskLocalizationAttribute>>
    GetTaskLocalizationAttribute() const;

    // Row keys as the table "TaskData" names them; "resourceRewards" is matched in any case.
    static const Platform::Json::ClassContract<TaskData>& JsonContract();

private:
    std::string type_;
    int32_t level_ = 0;
    ResourceRewardList resourceRewards_;
    IdList blockers_;
    IdList unlocks_;
    IdList wantedItems_;
    IdList rewards_;
    mutable std::string id_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
