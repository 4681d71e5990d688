/*
 * Gold means the coin balance here: that is the value set to 0.
 */
#include "Quillmoor/GameSave/Commands/General/ResetGoldCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

void ResetGoldCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetCoins(0);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
