/*
 * Converts legacy discovery text into the JSON text of the discovery sub-save. Execute parses the
 * list, has each record read into plain structs, and lets ToJson turn the finished structs into
 * JSON. Since writing comes last, a record that throws leaves no partial result behind.
 */
#include "Quillmoor/Migration/Scripts/MigrateItemDiscoveryFixedArrays.h"

#include "Common/Utility/StringExtensions.h"
#include "Quillmoor/Migration/LegacyData.h"
#include "Quillmoor/Migration/MigrationException.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

namespace {

using Platform::Json::JsonValue;
using Save = MigrateItemDiscoveryFixedArrays::ItemDiscoverySaveForMigration;

// One legacy record: an item chain and a number per item of it.
Save::ItemDiscoveryStateSave ReadLegacyDiscoveryData(const JsonValue& record) {
    const auto* dataType = Platform::Json::FindMember(record, "dataType");
    const auto* discoveries = Platform::Json::FindMember(record, "discoveries");
    Save::ItemDiscoveryStateSave state;
    // An absent or null chain leaves ItemType empty; a value of another type ends the conversion.
    if (dataType && dataType->is_string()) {
        state.ItemType = dataType->get<std::string>();
    } else if (dataType && !dataType->is_null()) {
        throw MigrationException("a legacy discovery's chain is no text");
    }
    // Absent or null numbers give a chain with no entries, not an error.
    if (discoveries && !discoveries->is_null()) {
        if (!discoveries->is_array()) {
            throw MigrationException("a legacy discovery's numbers are no list");
        }
        for (const auto& number : *discoveries) {
            // Fractions, texts and booleans are refused, so 1.5 or "1" throws.
            if (!number.is_number_integer()) {
                throw MigrationException("a legacy discovery holds something that is no number");
            }
            const auto value = number.get<int64_t>();
            // An entry's position stands for the item, so each number must add exactly one entry.
            // 0 gives false/false, 1 gives true/true, 3 gives true/false, and a negative number
            // counts as 0.
            state.DiscoveryStateEntryList.push_back({value > 0, value == 1});
        }
    }
    return state;
}

}  // namespace

// Without any states the result is still an object holding an empty "DiscoveryStateList".
JsonValue Save::ToJson() const {
    JsonValue states = JsonValue::array();
    for (const auto& state : DiscoveryStateList) {
        JsonValue entries = JsonValue::array();
        for (const auto& entry : state.DiscoveryStateEntryList) {
            entries.push_back(JsonValue{{"IsDiscovered", entry.IsDiscovered}, {"IsNew", entry.IsNew}});
        }
        JsonValue json = JsonValue::object();
        json["ItemType"] = state.ItemType;
        json["DiscoveryStateEntryList"] = std::move(entries);
        states.push_back(std::move(json));
    }
    JsonValue json = JsonValue::object();
    json["DiscoveryStateList"] = std::move(states);
    return json;
}

std::string MigrateItemDiscoveryFixedArrays::Execute(std::string_view legacyDiscoveries) {
    Save save;
    // Blank text is no valid JSON, so it is caught before parsing and counts as no discoveries.
    if (!Tarnwick::Utility::IsNullOrWhiteSpace(legacyDiscoveries)) {
        for (const auto& record : LegacyData::ParseArray(legacyDiscoveries, "the legacy discoveries")) {
            save.DiscoveryStateList.push_back(ReadLegacyDiscoveryData(record));
        }
    }
    return LegacyData::Write(save.ToJson(), false);
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
