/*
 * Passes a save request on to the save controller it was built with.
 */
#include "Quillmoor/Gameplay/Commands/SavePlayerStateCommand.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/GameSave/IGameSaveController.h"

namespace Tarnwick::Quillmoor::Common::Commands {

SavePlayerStateCommand::SavePlayerStateCommand(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : gameSaveController_(std::move(gameSaveController)) {
    // Tests the member, since the parameter has been moved from. Rejecting null here lets Execute
    // call the controller unchecked.
    if (!gameSaveController_) {
        throw std::invalid_argument("SavePlayerStateCommand needs a save controller");
    }
}

void SavePlayerStateCommand::Execute() {
    gameSaveController_->Save(false);
}

}  // namespace Tarnwick::Quillmoor::Common::Commands
