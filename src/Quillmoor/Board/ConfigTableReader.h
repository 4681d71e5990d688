#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Common/Option/Option.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Board {

// Reads one named table (a list of rows) of the game configuration document. Tolerant: none when the
// document or the table cannot be read; a row that does not read is left out. Stands in for the shared
// configuration factory until the board is bound through it.
class ConfigTableReader {
public:
    ConfigTableReader() = delete;

    template <class Row>
    [[nodiscard]] static Tarnwick::Common::Option<std::vector<Row>> TryReadList(std::string_view document,
                                                                                std::string_view tableName) {
        const auto parsed = Platform::Json::Parse(document);
        if (!parsed.Ok()) {
            return {};
        }
        const auto* table = Platform::Json::FindMember(parsed.Value(), tableName);
        if (table == nullptr || !table->is_array()) {
            return {};
        }
        std::vector<Row> rows;
        for (const auto& value : *table) {
            auto row = Platform::Json::FromJsonValue<Row>(value);
            if (row.Ok()) {
                rows.push_back(std::move(row.Value()));
            } else {
                TWDebug::LogWarning("A row of the table '" + std::string(tableName) +
                                    "' was left out: " + row.Error().ToString());
            }
        }
        return rows;
    }
};

}  // namespace Tarnwick::Quillmoor::Board
