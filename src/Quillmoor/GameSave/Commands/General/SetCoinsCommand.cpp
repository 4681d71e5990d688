/*
 * Replaces the coin balance with the constructor's amount, which is passed on without a range
 * check, negative values included.
 */
#include "Quillmoor/GameSave/Commands/General/SetCoinsCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

SetCoinsCommand::SetCoinsCommand(int32_t amount) : amount_(amount) {}

void SetCoinsCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetCoins(amount_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
