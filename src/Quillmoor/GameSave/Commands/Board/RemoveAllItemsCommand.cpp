/*
 * Clears an item id out of the board, the backpack and the gift box. The first two keep positions,
 * so their slots are emptied; the gift box simply loses the entries.
 */
#include "Quillmoor/GameSave/Commands/Board/RemoveAllItemsCommand.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

namespace {

// With slots A, B, A and id A, the result is empty, B, empty.
void EmptySlotsHolding(std::vector<std::shared_ptr<Board::ItemDataVariables>>& slots,
                       const std::string& itemID) {
    for (auto& slot : slots) {
        if (slot && slot->itemDataName == itemID) {
            // A new record replaces the pointer instead of the old one being cleared, because a
            // live board cell may share the old record and would change with it.
            slot = std::make_shared<Board::ItemDataVariables>();
        }
    }
}

}  // namespace

RemoveAllItemsCommand::RemoveAllItemsCommand(std::string itemID) : itemID_(std::move(itemID)) {}

void RemoveAllItemsCommand::ExecuteOnSave(PlayerSave& save) {
    if (itemID_.empty()) {
        return;
    }
    save.BoardSave().MatchSome([&](const auto& board) { EmptySlotsHolding(board->BoardItems(), itemID_); });
    save.BackpackSave().MatchSome(
        [&](const auto& backpack) { EmptySlotsHolding(backpack->BackpackItems(), itemID_); });
    save.GiftBoxSave().MatchSome([&](const auto& giftBox) { std::erase(giftBox->ItemIDs(), itemID_); });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
