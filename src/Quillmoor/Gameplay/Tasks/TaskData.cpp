/*
 * Derives a task's id, compares tasks, filters out disabled attributes and maps JSON keys to
 * fields. The JSON contract fills the chain and level but has no key for the id, so the id is
 * joined from those two on first use and then kept in the object. The two attribute getters turn
 * both a missing and a disabled attribute into an empty Option, so callers have one case to
 * handle.
 */
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttribute.h"
#include "Quillmoor/Gameplay/Tasks/TaskLocalizationAttribute.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

TaskData::TaskData() = default;
TaskData::~TaskData() = default;
// A copy gets its own strings and lists and carries any stored id along, but shares the three
// attribute objects with the source through their pointers.
TaskData::TaskData(const TaskData&) = default;
TaskData& TaskData::operator=(const TaskData&) = default;
TaskData::TaskData(TaskData&&) noexcept = default;
TaskData& TaskData::operator=(TaskData&&) noexcept = default;

const std::string& TaskData::GetId() const {
    // An empty string marks an id not built yet. Chain and level must be final before the first
    // call, because a stored id is returned as it is.
    if (id_.empty()) {
        id_ = type_ + std::to_string(level_);
    }
    return id_;
}

// Compares the two fields, not the ids: chain "A1" at level 2 and chain "A" at level 12 both yield
// the id "A12", yet they are not equal here.
bool TaskData::Equal(const TaskData& target) const {
    return target.type_ == type_ && target.level_ == level_;
}

Tarnwick::Common::Option<std::shared_ptr<const Config::ILevelRestrictionConfigAttribute>>
TaskData::GetLevelRestrictionConfigAttribute() const {
    // The null test must come first, since IsEnabled is called through the pointer.
    if (LevelRestrictionAttribute == nullptr || !LevelRestrictionAttribute->IsEnabled()) {
        return {};
    }
    // Shares ownership with the task, so the attribute stays alive for as long as the caller holds
    // the result.
    return std::shared_ptr<const Config::ILevelRestrictionConfigAttribute>(LevelRestrictionAttribute);
}

Tarnwick::Common::Option<std::shared_ptr<const Tasks::TaskLocalizationAttribute>>
TaskData::GetTaskLocalizationAttribute() const {
    if (TaskLocalizationAttribute == nullptr || !TaskLocalizationAttribute->IsEnabled()) {
        return {};
    }
    return std::shared_ptr<const Tasks::TaskLocalizationAttribute>(TaskLocalizationAttribute);
}

const Platform::Json::ClassContract<TaskData>& TaskData::JsonContract() {
    using D = TaskData;
    // Built once, on the first call, and shared by later reads. The member pointers reach private
    // fields, which works because this is a member of TaskData.
    static const auto contract = Platform::Json::ClassContract<D>()
                                     .Field("title", &D::title)
                                     .Field("requestText", &D::requestText)
                                     .Field("thanksText", &D::thanksText)
                                     .Field("visualProg", &D::visualProg)
                                     .Field("characterName", &D::characterName)
                                     .Field("Type", &D::type_)
                                     .Field("Level", &D::level_)
                                     .Field("RewardExperience", &D::RewardExperience)
                                     .Field("RewardCoins", &D::RewardCoins)
                                     .Field("StartingConversation", &D::StartingConversation)
                                     .Field("EndingConversation", &D::EndingConversation)
                                     .Field("resourceRewards", &D::resourceRewards_)
                                     .Field("Blockers", &D::blockers_)
                                     .Field("Unlocks", &D::unlocks_)
                                     .Field("WantedItems", &D::wantedItems_)
                                     .Field("Rewards", &D::rewards_)
                                     .Field("CompleteCost", &D::CompleteCost)
                                     .Field("ChainType", &D::ChainType)
                                     .Field("itemsGot", &D::itemsGot)
                                     .Field("TaskBehaviour", &D::TaskBehaviour)
                                     .Field("VisualProgressionAttribute", &D::VisualProgressionAttribute)
                                     .Field("LevelRestrictionAttribute", &D::LevelRestrictionAttribute)
                                     .Field("TaskLocalizationAttribute", &D::TaskLocalizationAttribute);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
