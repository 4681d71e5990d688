/*
 * Brings the backpack items in three legacy preferences, gifts, board and backpack, down to a
 * single one. Execute reads all three texts, Migrate works on them in memory and HandleOutput
 * writes the results, so an exception from Migrate leaves the stored texts as they were. A
 * backpack already on the board stays there; otherwise one is placed on the board or, failing
 * that, added to the gifts. Board and backpack arrays keep their length, because a removed record
 * becomes an empty object in the same position.
 */
#include "Quillmoor/Migration/Scripts/BackpackReset.h"

#include <utility>
#include <vector>

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/LegacyData.h"
#include "Quillmoor/Migration/MigrationException.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

namespace {

using Platform::Engine::PlayerPrefs;
using Platform::Json::JsonValue;

const std::string ItemId(BackpackReset::ITEM_ID_PROPERTY_NAME);

// A record without a text id yields no value, which compares unequal to the identifier, so it
// counts as no backpack.
bool IsBackpack(const JsonValue& record) {
    return LegacyData::ItemIdOf(record) == BackpackReset::BACKPACK_IDENTIFIER;
}

}  // namespace

void BackpackReset::Execute() {
    HandleOutput(Migrate(GetInput()));
}

BackpackReset::Input BackpackReset::GetInput() {
    return Input{PlayerPrefs::GetString(GIFTS_PREFS_KEY, ""),
                 PlayerPrefs::GetString(BOARD_STATE_PREFS_KEY, ""),
                 PlayerPrefs::GetString(BACKPACK_PREFS_KEY, "")};
}

BackpackReset::Output BackpackReset::Migrate(const Input& input) {
    Output output;
    output.Backpack = MigrateBackpack(input.Backpack);
    auto [board, boardHadBackpack] = RemoveExtraBackpacksFromBoard(input.Board);
    output.Board = std::move(board);
    // The gifts are cleared before one may be added back below; in the other order the new
    // backpack would be removed too.
    output.Gifts = RemoveBackpacksFromGiftHolder(input.Gifts);
    if (!boardHadBackpack) {
        // An absent board parses as an empty array with no cell to fill, so in that case the
        // backpack goes to the gifts.
        if (auto withBackpack = TryAddBackpackToBoard(output.Board)) {
            output.Board = std::move(*withBackpack);
        } else {
            output.Gifts = AddBackpackAsFirstInGifts(output.Gifts);
        }
    }
    return output;
}

void BackpackReset::HandleOutput(const Output& output) {
    PlayerPrefs::SetString(GIFTS_PREFS_KEY, output.Gifts);
    PlayerPrefs::SetString(BOARD_STATE_PREFS_KEY, output.Board);
    PlayerPrefs::SetString(BACKPACK_PREFS_KEY, output.Backpack);
    // One flush after all three keys are set, so the new texts are saved together.
    PlayerPrefs::Save();
}

std::string BackpackReset::MigrateBackpack(const std::string& backpack) {
    auto records = LegacyData::ParseArray(backpack, "\"backpack\"");
    for (auto& record : records) {
        if (!record.is_object()) {
            throw MigrationException("Serialized backpack state contains illegal serialization");
        }
        // The id member must be present, but its value may be empty; only a missing member stops
        // the step.
        if (!record.contains(ItemId)) {
            throw MigrationException("Serialized backpack item doesn't have a item id.");
        }
        if (IsBackpack(record)) {
            record = JsonValue::object();
        }
    }
    return LegacyData::Write(records, true);
}

std::pair<std::string, bool> BackpackReset::RemoveExtraBackpacksFromBoard(const std::string& board) {
    auto records = LegacyData::ParseArray(board, "\"savedgame\"");
    bool found = false;
    for (auto& record : records) {
        if (!IsBackpack(record)) {
            continue;
        }
        // The first backpack stays and later ones are emptied: of three records holding
        // "backpack1", the second and third become {}.
        if (found) {
            record = JsonValue::object();
        }
        found = true;
    }
    return {LegacyData::Write(records, false), found};
}

std::string BackpackReset::RemoveBackpacksFromGiftHolder(const std::string& gifts) {
    std::vector<std::string> entries = LegacyData::SplitAtCommas(gifts);
    // Each match goes, so "a,backpack1,b" becomes "a,b". An empty text splits into one empty entry
    // and joins back to an empty text.
    std::erase(entries, std::string(BACKPACK_IDENTIFIER));
    return LegacyData::JoinWithCommas(entries);
}

std::optional<std::string> BackpackReset::TryAddBackpackToBoard(const std::string& board) {
    auto records = LegacyData::ParseArray(board, "\"savedgame\"");
    for (auto& record : records) {
        if (!record.is_object()) {
            throw MigrationException("Serialized board state contains illegal serialization");
        }
        // A cell without the id member counts as empty, which covers a bare {}. The empty id set
        // here makes the test below succeed in the same pass, so no cell is left half filled.
        if (!record.contains(ItemId)) {
            record[ItemId] = "";
        }
        const auto& name = record[ItemId];
        if (name.is_null() || (name.is_string() && name.get<std::string>().empty())) {
            record[ItemId] = BACKPACK_IDENTIFIER;
            return LegacyData::Write(records, false);
        }
    }
    return std::nullopt;
}

std::string BackpackReset::AddBackpackAsFirstInGifts(const std::string& gifts) {
    // An empty gift text holds no gift; splitting it would hand out an empty one first.
    std::vector<std::string> entries;
    if (!gifts.empty()) {
        entries = LegacyData::SplitAtCommas(gifts);
    }
    // With no gifts before it, the result is just "backpack1" without a comma.
    entries.emplace_back(BACKPACK_IDENTIFIER);
    return LegacyData::JoinWithCommas(entries);
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
