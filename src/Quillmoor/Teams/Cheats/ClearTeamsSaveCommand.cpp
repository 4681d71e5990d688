/*
 * Replaces the teams part of the player save it is handed as a whole, not field by field.
 */
#include "Quillmoor/Teams/Cheats/ClearTeamsSaveCommand.h"

#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/TeamsSave.h"

namespace Tarnwick::Quillmoor::Teams {

void ClearTeamsSaveCommand::ExecuteOnSave(GameSave::PlayerSave& save) {
    save.SetTeamsSave({});
}

}  // namespace Tarnwick::Quillmoor::Teams
