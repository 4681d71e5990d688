/*
 * Holds the gifting table as shared, read-only rows, built once in the constructor and kept in the
 * order given.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/Teams/Gifting/ITeamsGiftingItemsConfig.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingItemConfig.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class TeamsGiftingItemsConfig final : public ITeamsGiftingItemsConfig {
public:
    explicit TeamsGiftingItemsConfig(std::vector<TeamsGiftingItemConfig> rows) {
        configs_.reserve(rows.size());
        for (auto& row : rows) {
            // Each row gets its own allocation, so a RowPtr copied by a caller stays valid after
            // the table is gone.
            configs_.push_back(std::make_shared<const TeamsGiftingItemConfig>(std::move(row)));
        }
    }

    [[nodiscard]] const std::vector<RowPtr>& Configs() const override { return configs_; }

private:
    std::vector<RowPtr> configs_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
