/*
 * Maps the tutorial's completed flag to the JSON key "IsCompleted"; unknownJsonFields is the place
 * for fields the contract does not name.
 */
#include "Quillmoor/Gameplay/Tutorials/CreatorCurrencyCollectTutorial.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Tutorials {

const Platform::Json::ClassContract<CreatorCurrencyCollectTutorial>&
CreatorCurrencyCollectTutorial::JsonContract() {
    using R = CreatorCurrencyCollectTutorial;
    // Built once on the first call, so the returned reference stays valid afterwards.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("IsCompleted", &R::isCompleted_)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tutorials
