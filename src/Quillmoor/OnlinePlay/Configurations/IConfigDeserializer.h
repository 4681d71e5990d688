#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Common/Interfaces/SerializationException.h"
#include "Common/Option/Option.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonTape.h"
#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// Turns table rows into config objects: a default-made T filled through its member table, names matched
// without regard to case, unknown members ignored, members the row does not mention left as made. T
// needs a default constructor and a JsonContract(). (The game has no engine asset factory, so no T is
// ever made by one.)
class IConfigDeserializer {
public:
    using Content = Tarnwick::Common::Option<const Platform::Json::JsonValue*>;

    virtual ~IConfigDeserializer() = default;

    // The first row; without content a warning and T as made. An empty table throws std::out_of_range
    // naming the table, a row that does not fit Tarnwick::Interfaces::SerializationException.
    template <class T>
    requires std::is_default_constructible_v<T> T DeserializeAsset(const Content& content,
                                                                   std::string_view tableName = {}) {
        T config{};
        const Platform::Json::JsonValue* table = content.GetOrElse(nullptr);
        if (table == nullptr) {
            ReportEmptyContent();
            return config;
        }
        if (table->empty()) {
            throw std::out_of_range("The configuration table " + std::string(tableName) + " has no rows.");
        }
        Populate(table->at(0), config, tableName);
        return config;
    }

    // Every row in order; without content a warning and an empty list.
    template <class T>
    requires std::is_default_constructible_v<T> std::vector<T> DeserializeAssetList(
        const Content& content, std::string_view tableName = {}) {
        return ReadRows<T>(content, tableName, /*skipBadRows=*/false);
    }

    // Every row that fits, in order; a row that does not is left out and reported, naming the table and
    // the row's index, so one broken row does not take the rest of the table with it.
    template <class T>
    requires std::is_default_constructible_v<T> std::vector<T> DeserializeAssetListSkippingBadRows(
        const Content& content, std::string_view tableName = {}) {
        return ReadRows<T>(content, tableName, /*skipBadRows=*/true);
    }

protected:
    virtual void ReportEmptyContent() = 0;
    virtual void ReportBadRow(const std::string& message) = 0;

private:
    template <class T>
    std::vector<T> ReadRows(const Content& content, std::string_view tableName, bool skipBadRows) {
        std::vector<T> configs;
        const Platform::Json::JsonValue* table = content.GetOrElse(nullptr);
        if (table == nullptr) {
            ReportEmptyContent();
            return configs;
        }
        configs.reserve(table->size());
        size_t index = 0;
        for (const auto& row : *table) {
            T config{};
            if (!skipBadRows) {
                Populate(row, config, tableName);
                configs.push_back(std::move(config));
            } else if (auto filled =
                           Platform::Json::PopulateFromTape(Platform::Json::JsonTape::FromValue(row), config);
                       !filled) {
                ReportBadRow("Row " + std::to_string(index) + " of the configuration table " +
                             std::string(tableName) +
                             " cannot be read and is left out: " + filled.Error().ToString());
            } else {
                configs.push_back(std::move(config));
            }
            ++index;
        }
        return configs;
    }

    template <class T>
    static void Populate(const Platform::Json::JsonValue& row, T& config, std::string_view tableName) {
        const Platform::Json::JsonTape tape = Platform::Json::JsonTape::FromValue(row);
        if (auto filled = Platform::Json::PopulateFromTape(tape, config); !filled) {
            throw Tarnwick::Interfaces::SerializationException(
                "A row of the configuration table " + std::string(tableName) +
                " cannot be read: " + filled.Error().ToString());
        }
    }
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
