/*
 * Adds a signed amount to the gem balance: 50 gems and -20 give 30, and an overflowing sum stays
 * at the limit.
 */
#include "Quillmoor/GameSave/Commands/General/AddGemsCommand.h"

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

AddGemsCommand::AddGemsCommand(int32_t amount) : amount_(amount) {}

void AddGemsCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetGems(SaturatingAdd(save.Gems(), amount_));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
