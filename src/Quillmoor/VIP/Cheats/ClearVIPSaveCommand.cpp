/*
 * Hands the player save a value-initialised VIP sub-save, replacing the whole record instead of
 * resetting fields singly.
 */
#include "Quillmoor/VIP/Cheats/ClearVIPSaveCommand.h"

#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/VIPSave.h"

namespace Tarnwick::Quillmoor::VIP {

void ClearVIPSaveCommand::ExecuteOnSave(GameSave::PlayerSave& save) {
    save.SetVIPSave({});
}

}  // namespace Tarnwick::Quillmoor::VIP
