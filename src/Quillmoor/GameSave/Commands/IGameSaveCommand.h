#pragma once

namespace Tarnwick::Quillmoor::GameSave {

class PlayerSave;

// One change of the saved state, run by the save controller on the live document.
class IGameSaveCommand {
public:
    virtual ~IGameSaveCommand() = default;
    virtual void Execute(PlayerSave& save) = 0;

protected:
    IGameSaveCommand() = default;
    IGameSaveCommand(const IGameSaveCommand&) = default;
    IGameSaveCommand& operator=(const IGameSaveCommand&) = default;
    IGameSaveCommand(IGameSaveCommand&&) = default;
    IGameSaveCommand& operator=(IGameSaveCommand&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
