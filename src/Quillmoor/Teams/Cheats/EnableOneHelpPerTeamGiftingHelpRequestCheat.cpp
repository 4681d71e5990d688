/*
 * Passes the one-help switch straight through to CheatsPrefs; the object keeps no copy, so State
 * reports what is stored there at each call.
 */
#include "Quillmoor/Teams/Cheats/EnableOneHelpPerTeamGiftingHelpRequestCheat.h"

#include "Quillmoor/Cheats/CheatsPrefs.h"

namespace Tarnwick::Quillmoor::Teams {

bool EnableOneHelpPerTeamGiftingHelpRequestCheat::State() const {
    return Quillmoor::Cheats::CheatsPrefs::TeamsGiftingOneHelpEnabled();
}

void EnableOneHelpPerTeamGiftingHelpRequestCheat::SetState(bool state) {
    Quillmoor::Cheats::CheatsPrefs::SetTeamsGiftingOneHelpEnabled(state);
}

}  // namespace Tarnwick::Quillmoor::Teams
