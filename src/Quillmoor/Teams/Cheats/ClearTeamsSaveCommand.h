#pragma once

#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Teams {

// Forgets the teams sub-save: the teams screens' tutorial flags, the feed's last look, the saved gifting
// and energy-wave parts. The membership lives on the game server and stays.
class ClearTeamsSaveCommand final : public GameSave::PlayerSaveCommandBase {
protected:
    void ExecuteOnSave(GameSave::PlayerSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::Teams
