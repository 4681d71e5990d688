/*
 * Maps the JSON names of the bubble settings to the private fields that hold them.
 */
#include "Quillmoor/Board/BubbleConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Board {

const Platform::Json::ClassContract<BubbleConfig>& BubbleConfig::JsonContract() {
    using C = BubbleConfig;
    // Built once, on the first call, and shared by later ones. As a member function it may take
    // the addresses of private fields.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("CreatorSpawnsRequiredForBubbleSpawn", &C::creatorSpawns_)
                                     .Field("MergeActionsRequiredForBubbleSpawn", &C::mergeActions_)
                                     .Field("MinimumEmptyBoardSlotsForBubbleSpawn", &C::minimumEmpty_)
                                     .Field("BubbleDecayRewardItemId", &C::decayReward_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Board
