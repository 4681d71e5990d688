#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Migration {

// Reading and writing the legacy preference keys and the migration resources. Failures throw
// MigrationException.
class LegacyData {
public:
    LegacyData() = delete;

    static constexpr std::string_view ItemIdMember = "itemDataName";

    // The text as a JSON array; an absent or blank text is the empty array. Text that is no array throws.
    [[nodiscard]] static Platform::Json::JsonValue ParseArray(std::string_view text, std::string_view what);
    // The legacy key's text read as ParseArray does.
    [[nodiscard]] static Platform::Json::JsonValue ReadArrayKey(std::string_view key);
    // The build resource "Migration/<name>" as JSON; a missing or malformed resource throws.
    [[nodiscard]] static Platform::Json::JsonValue LoadResource(std::string_view name);
    // A JSON object of texts as a lookup; members that are not text are left out.
    [[nodiscard]] static std::unordered_map<std::string, std::string> ReadLookup(
        const Platform::Json::JsonValue& object);

    // Every element must be an object (item records of the board, backpack, shop).
    static void RequireObjects(const Platform::Json::JsonValue& array, std::string_view what);
    // The item id of a record: its "itemDataName" when that is text.
    [[nodiscard]] static std::optional<std::string> ItemIdOf(const Platform::Json::JsonValue& record);

    // Indented or compact JSON text.
    [[nodiscard]] static std::string Write(const Platform::Json::JsonValue& value, bool indented);

    // Split at every comma, empty parts kept: "" gives one empty entry.
    [[nodiscard]] static std::vector<std::string> SplitAtCommas(std::string_view text);
    [[nodiscard]] static std::string JoinWithCommas(const std::vector<std::string>& entries);
};

}  // namespace Tarnwick::Quillmoor::Migration
