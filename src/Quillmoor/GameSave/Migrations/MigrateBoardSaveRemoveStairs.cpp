#include "Quillmoor/GameSave/Migrations/MigrateBoardSaveRemoveStairs.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::Migrations {

namespace {

// Where older boards kept the first board's switch to the right (column 6, row 0, nine cells a column).
constexpr std::size_t SwitchCell = 54;
constexpr std::array<std::string_view, 4> SwitchItems = {"TeleportToLeft", "TeleportToLeftEmpty",
                                                         "TeleportToRight", "TeleportToRightEmpty"};
// The switch opened an area of its own on top of the first board's six.
constexpr int32_t AreasWithoutSwitch = 6;

bool IsEmptyOrMissing(const std::shared_ptr<Board::ItemDataVariables>& slot) {
    return !slot || slot->Empty();
}

}  // namespace

void MigrateBoardSaveRemoveStairs::Execute(PlayerSave& save) {
    const std::shared_ptr<GameSave::BoardSave> board = save.BoardSave().GetOrElse(nullptr);
    if (!board) {
        return;
    }
    auto& slots = board->BoardItems();
    // A board without that cell was never written with switch items.
    if (slots.size() <= SwitchCell || IsEmptyOrMissing(slots[SwitchCell])) {
        return;
    }
    bool replaced = false;
    for (const std::string_view item : SwitchItems) {
        std::size_t found = slots.size();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] && slots[i]->itemDataName == item) {
                found = i;
                break;
            }
        }
        if (found > 0 && found < slots.size()) {
            slots[found] = std::make_shared<Board::ItemDataVariables>();
            replaced = true;
        } else {
            TWDebug::LogWarning("Suspicious player save during migration.");
        }
    }
    // Only a board that really held the switch loses its area; a real item in that cell costs nothing.
    if (replaced && board->AreasOpened() > AreasWithoutSwitch) {
        board->SetAreasOpened(board->AreasOpened() - 1);
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
