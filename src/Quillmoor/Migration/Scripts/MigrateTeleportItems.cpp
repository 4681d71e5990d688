/*
 * Puts the teleport items on their fixed board cells: the provider loads the locations and the
 * board, Execute writes each identifier into its cell, and the handler saves the board.
 */
#include "Quillmoor/Migration/Scripts/MigrateTeleportItems.h"

#include <cstddef>
#include <string>
#include <utility>

#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Migration/LegacyData.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

MigrateTeleportItemsToBoardInputData MigrateTeleportItemsInputProvider::Get() {
    MigrateTeleportItemsToBoardInputData input;
    input.ItemsToInput = ItemLocation::ReadList(LegacyData::LoadResource("Migrate_1_0_0_TeleportLocations"));
    input.BoardState = LegacyData::ReadArrayKey("savedgame");
    return input;
}

MigrateTeleportItemsToBoardOutputData MigrateTeleportItems::Execute(
    MigrateTeleportItemsToBoardInputData input) {
    MigrateTeleportItemsToBoardOutputData output{std::move(input.BoardState)};
    auto& board = output.BoardState;
    LegacyData::RequireObjects(board, "\"savedgame\"");
    for (const ItemLocation& location : input.ItemsToInput) {
        // The board is never grown. With 63 records, index 62 is the last one written and 63 is
        // skipped, as is a negative index.
        if (location.OneDimensionalBoardIndex < 0 ||
            static_cast<std::size_t>(location.OneDimensionalBoardIndex) >= board.size()) {
            continue;
        }
        // Only the item id is set, so the record's other members stay. If two locations share a
        // cell, the later one wins.
        board[static_cast<std::size_t>(location.OneDimensionalBoardIndex)]
             [std::string(LegacyData::ItemIdMember)] = location.Identifier;
    }
    return output;
}

void MigrateTeleportItemsOutputHandler::Save(MigrateTeleportItemsToBoardOutputData output) {
    Platform::Engine::PlayerPrefs::SetString("savedgame", LegacyData::Write(output.BoardState, true));
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
