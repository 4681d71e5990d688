#pragma once

#include "Quillmoor/Cheats/CheatSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Cheats {

// Clears the time of the next energy advertisement, so the out-of-energy advertisement may be offered
// again at once. A save without an advertisement record is left alone.
class ResetAdEnergyRefillTimerCheatCommand final : public CheatSaveCommandBase {
protected:
    void ExecuteOnSave(GameSave::PlayerSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::Cheats
