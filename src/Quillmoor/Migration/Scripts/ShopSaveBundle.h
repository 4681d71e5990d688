#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// A bundle offer as the legacy conversion writes it; the members are those the shop sub-save reads.
struct ShopSaveBundle {
    explicit ShopSaveBundle(std::string identifier) : identifier(std::move(identifier)) {}

    std::string identifier;
    bool isActive = false;
    std::optional<int64_t> endTime;
    bool isBought = false;
    std::optional<int64_t> lastBoughtTime;
    bool hasBeenSeen = false;

    // Every member in order, absent times as null.
    [[nodiscard]] Platform::Json::JsonValue ToJson() const {
        Platform::Json::JsonValue json = Platform::Json::JsonValue::object();
        json["identifier"] = identifier;
        json["isActive"] = isActive;
        json["endTime"] = endTime ? Platform::Json::JsonValue(*endTime) : Platform::Json::JsonValue();
        json["isBought"] = isBought;
        json["lastBoughtTime"] =
            lastBoughtTime ? Platform::Json::JsonValue(*lastBoughtTime) : Platform::Json::JsonValue();
        json["hasBeenSeen"] = hasBeenSeen;
        return json;
    }
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
