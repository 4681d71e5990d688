/*
 * Ties the switch for skipping the gifting cooldown with an ad to its own pair of CheatsPrefs
 * calls; State asks again each time and does not remember the last SetState.
 */
#include "Quillmoor/Teams/Cheats/ForceEnableTeamsGiftingSkipCooldownWithAdsCheat.h"

#include "Quillmoor/Cheats/CheatsPrefs.h"

namespace Tarnwick::Quillmoor::Teams {

bool ForceEnableTeamsGiftingSkipCooldownWithAdsCheat::State() const {
    return Quillmoor::Cheats::CheatsPrefs::ForceTeamsGiftingSkipCooldownWithAdsEnabled();
}

void ForceEnableTeamsGiftingSkipCooldownWithAdsCheat::SetState(bool state) {
    Quillmoor::Cheats::CheatsPrefs::SetForceTeamsGiftingSkipCooldownWithAdsEnabled(state);
}

}  // namespace Tarnwick::Quillmoor::Teams
