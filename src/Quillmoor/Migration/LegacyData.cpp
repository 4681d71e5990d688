/*
 * Reads legacy preference values and build resources as JSON for the migration steps, and turns
 * results back into text. Malformed or wrongly shaped input raises MigrationException with the
 * name of its source where that is known. Blank array text and records without an item identifier
 * count as ordinary cases and raise nothing. The methods keep no state between calls.
 */
#include "Quillmoor/Migration/LegacyData.h"

#include <utility>

#include "Common/Utility/StringExtensions.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/MigrationException.h"

namespace Tarnwick::Quillmoor::Migration {

using Platform::Json::JsonValue;

// The second argument only names the source in error messages.
JsonValue LegacyData::ParseArray(std::string_view text, std::string_view what) {
    // Blank text means no entries, so a step can loop over the result without a special case.
    if (Tarnwick::Utility::IsNullOrWhiteSpace(text)) {
        return JsonValue::array();
    }
    auto parsed = Platform::Json::Parse(text);
    if (!parsed.Ok()) {
        throw MigrationException(std::string(what) + " is not valid JSON: " + parsed.Error().ToString());
    }
    if (!parsed.Value().is_array()) {
        throw MigrationException(std::string(what) + " is not a JSON array");
    }
    return std::move(parsed).Value();
}

JsonValue LegacyData::ReadArrayKey(std::string_view key) {
    // The quoted key becomes the source name in a parse error.
    return ParseArray(Platform::Engine::PlayerPrefs::GetString(key, ""), "\"" + std::string(key) + "\"");
}

// Accepts any JSON type; the caller checks the shape, as ReadLookup does for objects.
JsonValue LegacyData::LoadResource(std::string_view name) {
    const std::string path = "Migration/" + std::string(name);
    const auto text = Platform::Engine::Resources::LoadText(path);
    if (!text) {
        throw MigrationException("the build resource \"" + path + "\" is missing");
    }
    auto parsed = Platform::Json::Parse(*text);
    if (!parsed.Ok()) {
        throw MigrationException("the build resource \"" + path + "\" is not valid JSON");
    }
    return std::move(parsed).Value();
}

std::unordered_map<std::string, std::string> LegacyData::ReadLookup(const JsonValue& object) {
    if (!object.is_object()) {
        throw MigrationException("an identifier lookup is not a JSON object");
    }
    std::unordered_map<std::string, std::string> lookup;
    for (const auto& [key, value] : object.items()) {
        // Entries whose value is not a string are left out and raise no error.
        if (value.is_string()) {
            lookup.emplace(key, value.get<std::string>());
        }
    }
    return lookup;
}

// Stops at the first element that is not an object; an empty array passes.
void LegacyData::RequireObjects(const JsonValue& array, std::string_view what) {
    for (const auto& element : array) {
        if (!element.is_object()) {
            throw MigrationException(std::string(what) + " holds an element that is not an object");
        }
    }
}

// A record that is no object, lacks the member or holds a non-string there gives the same empty
// result.
std::optional<std::string> LegacyData::ItemIdOf(const JsonValue& record) {
    if (!record.is_object()) {
        return std::nullopt;
    }
    const auto found = record.find(ItemIdMember);
    if (found == record.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::string LegacyData::Write(const JsonValue& value, bool indented) {
    return Platform::Json::Dump(
        value, indented ? Platform::Json::Formatting::Indented : Platform::Json::Formatting::None);
}

// Keeps empty entries: "a,,b" gives "a", "" and "b", and "a," gives "a" and "". Even empty text
// yields one entry.
std::vector<std::string> LegacyData::SplitAtCommas(std::string_view text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            // The rest after the last comma is always added, so the result is never empty.
            entries.emplace_back(text.substr(start));
            return entries;
        }
        entries.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// Reverses SplitAtCommas as long as no entry contains a comma, since commas are not escaped.
std::string LegacyData::JoinWithCommas(const std::vector<std::string>& entries) {
    std::string joined;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            joined += ',';
        }
        joined += entries[i];
    }
    return joined;
}

}  // namespace Tarnwick::Quillmoor::Migration
