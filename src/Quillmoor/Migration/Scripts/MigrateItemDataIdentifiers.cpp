/*
 * Translates item names through a lookup table in the gift list and in three stored JSON arrays.
 * The provider collects the table and the stored data, Execute builds new collections from them,
 * and the handler writes these back to the keys they came from. A name that the table does not
 * hold passes through unchanged.
 */
#include "Quillmoor/Migration/Scripts/MigrateItemDataIdentifiers.h"

#include <utility>

#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Migration/LegacyData.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

namespace {

using Platform::Engine::PlayerPrefs;
using Platform::Json::JsonValue;
using Lookup = std::unordered_map<std::string, std::string>;

// The match is exact, case included. An unknown name is returned as it came, so no item is lost
// for want of a table entry.
std::string Mapped(const Lookup& lookup, const std::string& id) {
    const auto found = lookup.find(id);
    return found == lookup.end() ? id : found->second;
}

// Returns a new array with the same number and order of records; the input stays unchanged.
JsonValue MapItems(const Lookup& lookup, const JsonValue& records, std::string_view what) {
    LegacyData::RequireObjects(records, what);
    JsonValue mapped = JsonValue::array();
    // Each record is copied on purpose: the copy can be edited and then moved into the result
    // while the source is const.
    for (JsonValue record : records) {
        const auto name = record.find(LegacyData::ItemIdMember);
        // A name that is present but is no text, such as 7 or null, becomes an empty string.
        if (name != record.end()) {
            *name = name->is_string() ? Mapped(lookup, name->get<std::string>()) : std::string();
        }
        mapped.push_back(std::move(record));
    }
    return mapped;
}

}  // namespace

MigrateItemDataIdentifiersInputData MigrateItemDataIdentifiersInputProvider::Get() {
    MigrateItemDataIdentifiersInputData input;
    input.ItemAssetNamesToIdentifierLookup =
        LegacyData::ReadLookup(LegacyData::LoadResource("Migrate_0_19_ItemNameLookup"));
    input.Gifts = LegacyData::SplitAtCommas(PlayerPrefs::GetString("gifts", ""));
    input.BackpackState = LegacyData::ReadArrayKey("backpack");
    input.BoardState = LegacyData::ReadArrayKey("savedgame");
    input.ShopState = LegacyData::ReadArrayKey("saveflashsale");
    return input;
}

MigrateItemDataIdentifiersOutputData MigrateItemDataIdentifiers::Execute(
    MigrateItemDataIdentifiersInputData input) {
    const Lookup& lookup = input.ItemAssetNamesToIdentifierLookup;
    MigrateItemDataIdentifiersOutputData output;
    for (const std::string& gift : input.Gifts) {
        // Gifts are mapped one by one, so order and duplicates are kept.
        output.Gifts.push_back(Mapped(lookup, gift));
    }
    output.BoardState = MapItems(lookup, input.BoardState, "\"savedgame\"");
    output.BackpackState = MapItems(lookup, input.BackpackState, "\"backpack\"");
    output.ShopState = MapItems(lookup, input.ShopState, "\"saveflashsale\"");
    return output;
}

void MigrateItemDataIdentifiersOutputHandler::Save(MigrateItemDataIdentifiersOutputData output) {
    PlayerPrefs::SetString("gifts", LegacyData::JoinWithCommas(output.Gifts));
    PlayerPrefs::SetString("backpack", LegacyData::Write(output.BackpackState, true));
    PlayerPrefs::SetString("savedgame", LegacyData::Write(output.BoardState, true));
    PlayerPrefs::SetString("saveflashsale", LegacyData::Write(output.ShopState, true));
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
