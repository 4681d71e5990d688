#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// How the legacy state wrote dates: as JSON date strings, which the conversion turns into tick counts.
class LegacyDates {
public:
    LegacyDates() = delete;

    // What absent or blank date keys stand for: 1970-01-01 00:00 UTC.
    static constexpr std::string_view DefaultDateJson = "\"1970-01-01T00:00:00.000000Z\"";

    // Ticks of a JSON date string value; throws MigrationException for anything else.
    [[nodiscard]] static int64_t TicksOfDateValue(const Platform::Json::JsonValue& value);
    // Ticks of text that holds a JSON date string (quotation marks included); throws MigrationException.
    [[nodiscard]] static int64_t TicksOfDateJson(std::string_view json);
    // The text with regular-expression escapes undone (a backslash before a quotation mark, "\n", "\u0041").
    [[nodiscard]] static std::string Unescape(std::string_view text);
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
