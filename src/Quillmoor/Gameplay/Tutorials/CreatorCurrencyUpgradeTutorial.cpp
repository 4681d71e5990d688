/*
 * Maps the upgrade tutorial's completed flag to the JSON key "IsCompleted", with unknownJsonFields
 * taking the fields the contract does not name.
 */
#include "Quillmoor/Gameplay/Tutorials/CreatorCurrencyUpgradeTutorial.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Tutorials {

// The contract is a function static: built on the first call, then shared by later ones.
const Platform::Json::ClassContract<CreatorCurrencyUpgradeTutorial>&
CreatorCurrencyUpgradeTutorial::JsonContract() {
    using R = CreatorCurrencyUpgradeTutorial;
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("IsCompleted", &R::isCompleted_)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tutorials
