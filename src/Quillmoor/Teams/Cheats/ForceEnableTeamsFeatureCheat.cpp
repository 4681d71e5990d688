/*
 * Reads and writes the forced teams switch in CheatsPrefs, with no copy in the object that could
 * drift from it.
 */
#include "Quillmoor/Teams/Cheats/ForceEnableTeamsFeatureCheat.h"

#include "Quillmoor/Cheats/CheatsPrefs.h"

namespace Tarnwick::Quillmoor::Teams {

bool ForceEnableTeamsFeatureCheat::State() const {
    return Quillmoor::Cheats::CheatsPrefs::ForceTeamsEnabled();
}

void ForceEnableTeamsFeatureCheat::SetState(bool state) {
    Quillmoor::Cheats::CheatsPrefs::SetForceTeamsEnabled(state);
}

}  // namespace Tarnwick::Quillmoor::Teams
