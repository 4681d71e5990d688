#pragma once

#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Cheats {

// Base of the save commands that exist only for cheating: they change the save document directly,
// outside the rules of the features whose data they touch.
class CheatSaveCommandBase : public GameSave::PlayerSaveCommandBase {
protected:
    CheatSaveCommandBase() = default;
};

}  // namespace Tarnwick::Quillmoor::Cheats
