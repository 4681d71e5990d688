/*
 * Describes how a shipment row and its reward entries are read from JSON. The row's contract names
 * the Rewards vector, whose elements are described by the Entry contract.
 */
#include "Quillmoor/Gameplay/Tasks/TimeTaskSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

const Platform::Json::ClassContract<TimeTaskSettings::Entry>& TimeTaskSettings::Entry::JsonContract() {
    using R = Entry;
    // Only RewardId and Probability take part in TimeTaskController's reward draw.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("RewardId", &R::RewardId)
                                     .Field("Amount", &R::Amount)
                                     .Field("ResourceType", &R::ResourceType)
                                     .Field("Probability", &R::Probability);
    return contract;
}

const Platform::Json::ClassContract<TimeTaskSettings>& TimeTaskSettings::JsonContract() {
    using R = TimeTaskSettings;
    // The keys must match the table's spelling. DeliveryTimeSeconds is in whole seconds and sets
    // the distance between a delivery's start and end; the order of Rewards matters too, because
    // the draw goes from front to back and stops at its cap.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("TaskId", &R::TaskId)
                                     .Field("MinLevel", &R::MinLevel)
                                     .Field("MaxLevel", &R::MaxLevel)
                                     .Field("Track", &R::Track)
                                     .Field("DeliveryReward", &R::DeliveryReward)
                                     .Field("Rewards", &R::Rewards)
                                     .Field("DeliveryTimeSeconds", &R::DeliveryTimeSeconds);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
