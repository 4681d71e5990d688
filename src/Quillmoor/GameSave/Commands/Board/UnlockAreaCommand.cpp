/*
 * Holds the area number given at construction and writes it into the board save when the command
 * runs.
 */
#include "Quillmoor/GameSave/Commands/Board/UnlockAreaCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

UnlockAreaCommand::UnlockAreaCommand(int32_t areaToOpen) : areaToOpen_(areaToOpen) {}

void UnlockAreaCommand::Execute(Tarnwick::Quillmoor::GameSave::BoardSave& save) {
    save.SetAreasOpened(areaToOpen_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
