/*
 * Drops the last id of the gift box list without handing it to the caller.
 */
#include "Quillmoor/GameSave/Commands/GiftBox/CollectGiftCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

void CollectGiftCommand::Execute(Tarnwick::Quillmoor::GameSave::GiftBoxSave& save) {
    auto& ids = save.ItemIDs();
    // pop_back on an empty container is undefined.
    if (!ids.empty()) {
        ids.pop_back();
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
