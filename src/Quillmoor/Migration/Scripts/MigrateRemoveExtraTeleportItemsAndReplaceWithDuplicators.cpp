/*
 * Replaces misplaced teleport items with duplicators. The provider loads the real teleport
 * locations, the duplicator definition and the board; Execute checks each cell against the
 * locations by item and by index; the handler stores the board under "savedgame" again.
 */
#include "Quillmoor/Migration/Scripts/MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicators.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Common/Utility/AsciiCase.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Migration/LegacyData.h"
#include "Quillmoor/Migration/MigrationException.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

using Input = MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsInput;
using Output = MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsOutput;

Input MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsInputDataProvider::Get() {
    const auto data =
        LegacyData::LoadResource("Migrate_1_0_1_RemoveExtraTeleportsAndReplaceWithDuplicatorsData");
    const auto* locations = Platform::Json::FindMember(data, "teleportLocations");
    const auto* duplicator = Platform::Json::FindMember(data, "duplicatorItemBoardDefinition");
    // Both parts are required: without locations no item could be recognised as a teleport, and
    // without the duplicator there would be nothing to put in its place.
    if (!locations || !duplicator) {
        throw MigrationException("the teleport clean-up resource lacks its locations or duplicator");
    }
    Input input;
    input.RealTeleportLocations = ItemLocation::ReadList(*locations);
    input.DuplicatorDataDefinition = DuplicatorItemBoardData::Read(*duplicator);
    input.BoardState = LegacyData::ReadArrayKey("savedgame");
    return input;
}

Output MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicators::Execute(Input input) {
    Output output{std::move(input.BoardState)};
    auto& board = output.BoardState;
    LegacyData::RequireObjects(board, "\"savedgame\"");
    const auto utcNow = Platform::DateTime::UtcNow();
    const auto& locations = input.RealTeleportLocations;
    for (std::size_t i = 0; i < board.size(); ++i) {
        // A record without an item id is compared as empty text.
        const auto id = LegacyData::ItemIdOf(board[i]).value_or("");
        const bool isTeleport =
            std::any_of(locations.begin(), locations.end(), [&id](const ItemLocation& location) {
                return Tarnwick::Utility::EqualsIgnoreCase(location.Identifier, id);
            });
        // Tested apart from the item, so a teleport on any listed cell is kept, even one listed
        // for another identifier. With A listed at 3 and B at 7, an A at 7 stays and an A at 5 is
        // replaced.
        const bool onTeleportCell =
            std::any_of(locations.begin(), locations.end(), [i](const ItemLocation& location) {
                // The sign is tested before the cast, since a negative index would turn into a
                // huge unsigned one.
                return location.OneDimensionalBoardIndex >= 0 &&
                       static_cast<std::size_t>(location.OneDimensionalBoardIndex) == i;
            });
        if (isTeleport && !onTeleportCell) {
            // Replaced in place, so the indices that the following rounds compare stay valid.
            input.DuplicatorDataDefinition.Replace(board[i], utcNow);
        }
    }
    return output;
}

void MigrateRemoveExtraTeleportItemsAndReplaceWithDuplicatorsOutputHandler::Save(Output output) {
    Platform::Engine::PlayerPrefs::SetString("savedgame", LegacyData::Write(output.BoardState, true));
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
