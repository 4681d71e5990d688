/*
 * Searches the gifting table with a condition from the caller, for either the matching rows or
 * just the first. Results share the table's rows instead of copying their contents.
 */
#pragma once

#include <functional>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingItemsConfig.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class TeamsGiftingItemsConfigExtensions {
public:
    using RowPtr = ITeamsGiftingItemsConfig::RowPtr;
    using Predicate = std::function<bool(const ITeamsGiftingItemConfig&)>;

    TeamsGiftingItemsConfigExtensions() = delete;

    // The rows that satisfy `predicate`, in table order.
    [[nodiscard]] static std::vector<RowPtr> GetTeamsGiftingItemConfigs(
        const ITeamsGiftingItemsConfig& config, const Predicate& predicate) {
        std::vector<RowPtr> rows;
        for (const auto& row : config.Configs()) {
            // Null rows are passed over before the call, so the predicate gets a real row.
            if (row && predicate(*row)) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // The first such row.
    [[nodiscard]] static Tarnwick::Common::Option<RowPtr> GetTeamsGiftingItemConfig(
        const ITeamsGiftingItemsConfig& config, const Predicate& predicate) {
        for (const auto& row : config.Configs()) {
            if (row && predicate(*row)) {
                // Stops here, so when several rows match, the earliest in the table wins.
                return row;
            }
        }
        // Reached for an empty table too.
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
