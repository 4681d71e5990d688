/*
 * Builds the JSON contract that ties the two fields of ResourceReward to their keys.
 */
#include "Quillmoor/PlayerResources/Rewards/ResourceReward.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

const Platform::Json::ClassContract<ResourceReward>& ResourceReward::JsonContract() {
    // Built once, on the first call, and then shared, so the returned reference stays valid.
    static const auto contract = Platform::Json::ClassContract<ResourceReward>()
                                     .Field("Id", &ResourceReward::Id)
                                     .Field("Value", &ResourceReward::Value);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
