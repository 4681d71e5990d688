/*
 * Rebuilds the saved board from the slots given at construction, replacing teleport items and
 * empty slots with blank records on the way. Slots X, none, TeleportToLeft are saved as X's own
 * record followed by two new empty ones.
 */
#include "Quillmoor/GameSave/Commands/Board/SetGameBoardCommand.h"

#include <array>
#include <string_view>
#include <utility>

#include "Quillmoor/Board/ItemDataVariables.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

namespace {

// The board switcher's items; they belong to the switch, never to the saved board.
constexpr std::array<std::string_view, 4> TeleportIds = {"TeleportToLeft", "TeleportToLeftEmpty",
                                                         "TeleportToRight", "TeleportToRightEmpty"};

bool IsTeleport(const Board::ItemDataVariables& record) {
    // A record without a name is an empty slot, and the name must be present before it is
    // dereferenced below.
    if (!record.itemDataName) {
        return false;
    }
    for (const std::string_view id : TeleportIds) {
        if (*record.itemDataName == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

SetGameBoardCommand::SetGameBoardCommand(std::vector<Slot> items) : items_(std::move(items)) {}

void SetGameBoardCommand::Execute(Tarnwick::Quillmoor::GameSave::BoardSave& save) {
    auto& slots = save.BoardItems();
    slots.clear();
    slots.reserve(items_.size());
    for (const Slot& item : items_) {
        std::shared_ptr<Board::ItemDataVariables> record = item.GetOrElse(nullptr);
        if (!record || IsTeleport(*record)) {
            // A blank record is pushed rather than the slot skipped, since a slot is known only by
            // its index.
            record = std::make_shared<Board::ItemDataVariables>();
        }
        slots.push_back(std::move(record));
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
