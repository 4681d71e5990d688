/*
 * Runs a command's own change on the player save, then the commands chained to it, in order and on
 * the same save. The setters replace the whole chain rather than add to it, and reject a null
 * before the old chain is touched.
 */
#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"

#include <stdexcept>

namespace Tarnwick::Quillmoor::GameSave {

namespace {

void RequireNoNullElement(const PlayerSaveCommandBase::CommandSequence& commands) {
    for (const auto& command : commands) {
        if (!command) {
            throw std::invalid_argument("a chained save command is null");
        }
    }
}

}  // namespace

// Starts with an empty sequence, not a null one, because Execute dereferences it unchecked.
PlayerSaveCommandBase::PlayerSaveCommandBase() : chainedCommands(std::make_shared<const CommandSequence>()) {}

PlayerSaveCommandBase::~PlayerSaveCommandBase() = default;

void PlayerSaveCommandBase::Execute(PlayerSave& save) {
    ExecuteOnSave(save);
    // Its content at this moment: a chained command may change the shared sequence while it runs.
    const CommandSequence chain = *chainedCommands;
    // Checked again because the shared sequence may have changed since it was set. A null throws
    // before the first chained command runs, but after this command's own change.
    RequireNoNullElement(chain);
    for (const auto& command : chain) {
        command->Execute(save);
    }
}

void PlayerSaveCommandBase::SetChainedCommands(std::shared_ptr<const CommandSequence> commands) {
    if (!commands) {
        throw std::invalid_argument("the chained save commands are null");
    }
    RequireNoNullElement(*commands);
    chainedCommands = std::move(commands);
}

void PlayerSaveCommandBase::SetChainedCommand(std::shared_ptr<IGameSaveCommand> command) {
    if (!command) {
        throw std::invalid_argument("a chained save command is null");
    }
    chainedCommands = std::make_shared<const CommandSequence>(CommandSequence{std::move(command)});
}

}  // namespace Tarnwick::Quillmoor::GameSave
