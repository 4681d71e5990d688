#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Runs a fixed list of commands as one, in order; each element's chain runs right after that element and
// the composite's own chain after the last one.
class CompositeSaveCommand : public PlayerSaveCommandBase {
public:
    // Throws std::invalid_argument for a null element.
    explicit CompositeSaveCommand(std::vector<std::shared_ptr<IGameSaveCommand>> commands);
    ~CompositeSaveCommand() override;

protected:
    void ExecuteOnSave(PlayerSave& save) final;

private:
    std::vector<std::shared_ptr<IGameSaveCommand>> commands;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
