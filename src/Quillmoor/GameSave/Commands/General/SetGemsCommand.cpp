/*
 * Replaces the gem balance outright, so a repeat gives the same result, unlike with
 * AddGemsCommand.
 */
#include "Quillmoor/GameSave/Commands/General/SetGemsCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

SetGemsCommand::SetGemsCommand(int32_t amount) : amount_(amount) {}

void SetGemsCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetGems(amount_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
