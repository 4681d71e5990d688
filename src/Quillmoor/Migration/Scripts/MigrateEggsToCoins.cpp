/*
 * Turns egg records into "Gold2" records in two stored JSON arrays. The provider reads the arrays,
 * the command moves them into its output and edits them there, and the handler writes them back
 * under the same keys. The number and order of the records stay the same.
 */
#include "Quillmoor/Migration/Scripts/MigrateEggsToCoins.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "Common/Utility/AsciiCase.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Migration/LegacyData.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

namespace {

// Works in place. The form is checked before the loop, which treats each record as an object; a
// record without an item id is passed over.
void ReplaceEggs(Platform::Json::JsonValue& records, const std::vector<std::string>& eggs,
                 std::string_view what) {
    LegacyData::RequireObjects(records, what);
    for (auto& record : records) {
        const auto id = LegacyData::ItemIdOf(record);
        // Case does not matter: "pinkegg1" matches "PinkEgg1".
        if (id && std::any_of(eggs.begin(), eggs.end(), [&id](const std::string& egg) {
                return Tarnwick::Utility::EqualsIgnoreCase(egg, *id);
            })) {
            record[std::string(LegacyData::ItemIdMember)] = "Gold2";
        }
    }
}

}  // namespace

MigrateEggsToCoinsInputData MigrateEggsToCoinsInputDataProvider::Get() {
    MigrateEggsToCoinsInputData input;
    input.BoardState = LegacyData::ReadArrayKey("savedgame");
    input.BackpackState = LegacyData::ReadArrayKey("backpack");
    return input;
}

MigrateEggsToCoinsOutputData MigrateEggsToCoins::Execute(MigrateEggsToCoinsInputData input) {
    // Only the two arrays are moved out, so the egg list in the input is still intact for the
    // calls below.
    MigrateEggsToCoinsOutputData output{std::move(input.BoardState), std::move(input.BackpackState)};
    ReplaceEggs(output.BoardState, input.EggIdentifiers, "\"savedgame\"");
    ReplaceEggs(output.BackpackState, input.EggIdentifiers, "\"backpack\"");
    return output;
}

void MigrateEggsToCoinsOutputHandler::Save(MigrateEggsToCoinsOutputData output) {
    Platform::Engine::PlayerPrefs::SetString("savedgame", LegacyData::Write(output.BoardState, true));
    Platform::Engine::PlayerPrefs::SetString("backpack", LegacyData::Write(output.BackpackState, true));
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
