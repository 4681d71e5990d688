/*
 * Adds an item id at one end of the gift box list, even when the same id is already there.
 */
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"

#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

AddGiftCommand::AddGiftCommand(std::string itemId, bool asFirst)
    : itemId_(std::move(itemId)), asFirst_(asFirst) {}

void AddGiftCommand::Execute(Tarnwick::Quillmoor::GameSave::GiftBoxSave& save) {
    auto& ids = save.ItemIDs();
    if (asFirst_) {
        // The back of the list is first in line, since CollectGiftCommand pops from the back.
        ids.push_back(itemId_);
    } else {
        ids.insert(ids.begin(), itemId_);
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
