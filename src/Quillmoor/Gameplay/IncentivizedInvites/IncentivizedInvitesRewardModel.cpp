/*
 * Defines how a saved reward maps to JSON: its two numbers under fixed names, with an extension
 * store beside them.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModel.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

const Platform::Json::ClassContract<IncentivizedInvitesRewardModel>&
IncentivizedInvitesRewardModel::JsonContract() {
    using R = IncentivizedInvitesRewardModel;
    // Built once, on the first call, and shared afterwards. The quoted names are part of the saved
    // format, so they must stay stable even if the members are renamed.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("UsersRequiredForReward", &R::UsersRequiredForReward)
                                     .Field("MaxEnergyIncrement", &R::MaxEnergyIncrement)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
