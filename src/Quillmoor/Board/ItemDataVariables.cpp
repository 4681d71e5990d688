/*
 * Ties the saved fields of an item record to their JSON names, through one contract that is built
 * on first use and then shared by later callers.
 */
#include "Quillmoor/Board/ItemDataVariables.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Board {

const Platform::Json::ClassContract<ItemDataVariables>& ItemDataVariables::JsonContract() {
    using R = ItemDataVariables;
    // The quoted names are the keys in the stored save, so a renamed key no longer matches records
    // written before. Fields the contract doesn't name go to unknownJsonFields, which keeps them
    // with the record instead of losing them.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("itemDataName", &R::itemDataName)
                                     .Field("opened", &R::opened)
                                     .Field("refillTime", &R::refillTime)
                                     .Field("refillSingleTime", &R::refillSingleTime)
                                     .Field("itemsRemaining", &R::itemsRemaining)
                                     .Field("itemsRemainingConsume", &R::itemsRemainingConsume)
                                     .Field("webbed", &R::webbed)
                                     .Field("bubble", &R::bubble)
                                     .Field("bubbleReason", &R::bubbleReason)
                                     .Field("boxed", &R::boxed)
                                     .Field("adWatchTime", &R::adWatchTime)
                                     .Field("spawnerBoosted", &R::spawnerBoosted)
                                     .Field("decayTime", &R::decayTime)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Board
