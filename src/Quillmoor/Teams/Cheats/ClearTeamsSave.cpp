/*
 * Carries out the button's action by handing a clearing command to the save controller, which
 * applies it to the save.
 */
#include "Quillmoor/Teams/Cheats/ClearTeamsSave.h"

#include <utility>

#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Teams/Cheats/ClearTeamsSaveCommand.h"

namespace Tarnwick::Quillmoor::Teams {

ClearTeamsSave::ClearTeamsSave(std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : gameSaveController(std::move(gameSaveController)) {}

void ClearTeamsSave::ExecuteAction() {
    // A fresh command for each press, living only until ExecuteAction returns.
    ClearTeamsSaveCommand command;
    gameSaveController->ModifySave(command, true);
}

}  // namespace Tarnwick::Quillmoor::Teams
