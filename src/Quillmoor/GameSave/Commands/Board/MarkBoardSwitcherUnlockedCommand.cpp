/*
 * Sets the board-switcher flag in the board save to true; running it again leaves it true.
 */
#include "Quillmoor/GameSave/Commands/Board/MarkBoardSwitcherUnlockedCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

void MarkBoardSwitcherUnlockedCommand::Execute(Tarnwick::Quillmoor::GameSave::BoardSave& save) {
    save.SetHasUnlockedBoardSwitcher(true);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
