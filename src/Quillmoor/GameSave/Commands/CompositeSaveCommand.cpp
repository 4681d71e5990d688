/*
 * Runs several save commands against the same save, so each one sees the changes of those before
 * it.
 */
#include "Quillmoor/GameSave/Commands/CompositeSaveCommand.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

CompositeSaveCommand::CompositeSaveCommand(std::vector<std::shared_ptr<IGameSaveCommand>> commands)
    : commands(std::move(commands)) {
    // The member is meant here, not the parameter of the same name, which has already been moved
    // from.
    for (const auto& command : this->commands) {
        if (!command) {
            throw std::invalid_argument("a save command of a composite is null");
        }
    }
}

CompositeSaveCommand::~CompositeSaveCommand() = default;

void CompositeSaveCommand::ExecuteOnSave(PlayerSave& save) {
    for (const auto& command : commands) {
        command->Execute(save);
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
