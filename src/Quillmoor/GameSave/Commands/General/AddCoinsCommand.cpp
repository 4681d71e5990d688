/*
 * Reads the coins, adds the signed amount and writes the sum back; 10 coins and -15 hand -5 to
 * SetCoins.
 */
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

AddCoinsCommand::AddCoinsCommand(int32_t amount) : amount_(amount) {}

void AddCoinsCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetCoins(SaturatingAdd(save.Coins(), amount_));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
