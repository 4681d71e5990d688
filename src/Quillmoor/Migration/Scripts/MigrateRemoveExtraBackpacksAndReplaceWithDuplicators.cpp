/*
 * Runs the backpack clean-up in three steps: the provider loads the duplicator definition and the
 * board, Execute swaps surplus backpacks for duplicators in memory, and the handler writes the
 * board back under the key it came from.
 */
#include "Quillmoor/Migration/Scripts/MigrateRemoveExtraBackpacksAndReplaceWithDuplicators.h"

#include <utility>

#include "Common/Utility/AsciiCase.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Migration/LegacyData.h"
#include "Quillmoor/Migration/MigrationException.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

using Input = MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsInput;
using Output = MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsOutput;

Input MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsInputDataProvider::Get() {
    const auto data =
        LegacyData::LoadResource("Migrate_1_1_0_RemoveExtraBackpacksAndReplaceWithDuplicatorsData");
    // Checked before the board is read, so a resource without the definition stops the migration
    // with "savedgame" untouched.
    const auto* duplicator = Platform::Json::FindMember(data, "duplicatorItemBoardDefinition");
    if (!duplicator) {
        throw MigrationException("the backpack clean-up resource lacks its duplicator");
    }
    Input input;
    input.DuplicatorDataDefinition = DuplicatorItemBoardData::Read(*duplicator);
    input.BoardState = LegacyData::ReadArrayKey("savedgame");
    return input;
}

Output MigrateRemoveExtraBackpacksAndReplaceWithDuplicators::Execute(Input input) {
    // Only the board is moved out of the input; the duplicator definition is still needed in the
    // loop.
    Output output{std::move(input.BoardState)};
    auto& board = output.BoardState;
    LegacyData::RequireObjects(board, "\"savedgame\"");
    // Ignores case, so "backpack1" counts too; a record without an item id is no backpack.
    const auto isBackpack = [](const Platform::Json::JsonValue& record) {
        const auto id = LegacyData::ItemIdOf(record);
        return id && Tarnwick::Utility::EqualsIgnoreCase(*id, "Backpack1");
    };
    // Taken once, so that all duplicators made in this run share one time.
    const auto utcNow = Platform::DateTime::UtcNow();
    bool first = true;
    for (auto& record : board) {
        if (!isBackpack(record)) {
            continue;
        }
        if (first) {
            first = false;
        } else {
            // The record is replaced in its place, which keeps the board's length and every other
            // cell's index.
            input.DuplicatorDataDefinition.Replace(record, utcNow);
        }
    }
    return output;
}

void MigrateRemoveExtraBackpacksAndReplaceWithDuplicatorsOutputHandler::Save(Output output) {
    Platform::Engine::PlayerPrefs::SetString("savedgame", LegacyData::Write(output.BoardState, true));
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
