/*
 * Sets a flag to a fixed value, so running the command again leaves the same state.
 */
#include "Quillmoor/GameSave/Commands/Shop/MarkShopTheFirstTimeSeenCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

void MarkShopTheFirstTimeSeenCommand::Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) {
    save.SetHasSeenShopTheFirstTime(true);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
