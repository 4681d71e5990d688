/*
 * Parses the board text, blanks each "Backpack1" after the first in board order, and writes the
 * board back as text.
 */
#include "Quillmoor/Migration/Scripts/MigrateRemoveExcessBackpacks_0_16_0.h"

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/LegacyData.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

std::string MigrateRemoveExcessBackpacks_0_16_0::Execute(std::string boardState) {
    auto board = LegacyData::ParseArray(boardState, "\"savedgame\"");
    LegacyData::RequireObjects(board, "\"savedgame\"");
    bool first = true;
    for (auto& element : board) {
        if (LegacyData::ItemIdOf(element) != "Backpack1") {
            continue;
        }
        if (first) {
            first = false;
        } else {
            // Blanked, not erased: erasing would shift the later records, and a record's position
            // is its board cell.
            element = Platform::Json::JsonValue::object();
        }
    }
    return LegacyData::Write(board, false);
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
