/*
 * Ties the four JSON keys of a reward entry to its private members, through a contract built once
 * and then shared.
 */
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskDataRewardEntry.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

const Platform::Json::ClassContract<DailyTaskDataRewardEntry>& DailyTaskDataRewardEntry::JsonContract() {
    using R = DailyTaskDataRewardEntry;
    // The keys must match the table's data, so a member can be renamed freely but its quoted key
    // cannot.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("RewardId", &R::rewardId_)
                                     .Field("Amount", &R::amount_)
                                     .Field("ResourceType", &R::resourceType_)
                                     .Field("Probability", &R::probability_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
