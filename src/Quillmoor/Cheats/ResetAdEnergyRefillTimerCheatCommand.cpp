/*
 * Resets the next energy advertisement time to its default value in the save, through the shared
 * record, and does nothing when there is none.
 */
#include "Quillmoor/Cheats/ResetAdEnergyRefillTimerCheatCommand.h"

#include <memory>

#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::Cheats {

void ResetAdEnergyRefillTimerCheatCommand::ExecuteOnSave(GameSave::PlayerSave& save) {
    if (const std::shared_ptr<GameSave::AdSave> adSave = save.AdSave().GetOrElse(nullptr)) {
        adSave->SetNextEnergyAdAvailableTime({});
    }
}

}  // namespace Tarnwick::Quillmoor::Cheats
