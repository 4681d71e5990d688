/*
 * Backs the forced gifting switch with its own getter and setter in CheatsPrefs, apart from the
 * pair for the forced teams switch.
 */
#include "Quillmoor/Teams/Cheats/ForceEnableTeamsGiftingFeatureCheat.h"

#include "Quillmoor/Cheats/CheatsPrefs.h"

namespace Tarnwick::Quillmoor::Teams {

bool ForceEnableTeamsGiftingFeatureCheat::State() const {
    return Quillmoor::Cheats::CheatsPrefs::ForceTeamsGiftingEnabled();
}

void ForceEnableTeamsGiftingFeatureCheat::SetState(bool state) {
    Quillmoor::Cheats::CheatsPrefs::SetForceTeamsGiftingEnabled(state);
}

}  // namespace Tarnwick::Quillmoor::Teams
