#pragma once

#include <memory>

#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Common::Commands {

// Asks for a save, without a forced upload, when the player's state changed outside a save command.
class SavePlayerStateCommand {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController>;

    explicit SavePlayerStateCommand(std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    void Execute();

private:
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
};

}  // namespace Tarnwick::Quillmoor::Common::Commands
