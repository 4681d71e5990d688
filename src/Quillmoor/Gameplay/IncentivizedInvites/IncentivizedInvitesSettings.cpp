/*
 * Defines the JSON field names of the invite settings and of the reward tiers nested in them. Both
 * contracts are static locals, built on first use and then returned by reference.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettings.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardSettings.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

const Platform::Json::ClassContract<IncentivizedInvitesRewardSettings>&
IncentivizedInvitesRewardSettings::JsonContract() {
    using S = IncentivizedInvitesRewardSettings;
    // These names match those of the saved reward, but the two contracts are separate: this one
    // describes configuration and has no extension store.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("UsersRequiredForReward", &S::UsersRequiredForReward)
                                     .Field("MaxEnergyIncrement", &S::MaxEnergyIncrement);
    return contract;
}

const Platform::Json::ClassContract<IncentivizedInvitesSettings>&
IncentivizedInvitesSettings::JsonContract() {
    using S = IncentivizedInvitesSettings;
    // Rewards is a list whose order matters, because tiers are later picked by their position in
    // it.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("UnlockLevel", &S::UnlockLevel)
                                     .Field("PopupCooldownSeconds", &S::PopupCooldownSeconds)
                                     .Field("Rewards", &S::Rewards);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
