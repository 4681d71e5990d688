/*
 * Read-only access to the rows that say which items may be offered in which slots.
 */
#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Teams/Gifting/ITeamsGiftingItemConfig.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The whole table "TeamsGiftingItemConfig", rows in table order.
class ITeamsGiftingItemsConfig {
public:
    using RowPtr = std::shared_ptr<const ITeamsGiftingItemConfig>;

    virtual ~ITeamsGiftingItemsConfig() = default;

    // Rows are shared pointers to const, so a caller may keep one without copying it, but cannot
    // change it.
    [[nodiscard]] virtual const std::vector<RowPtr>& Configs() const = 0;

protected:
    ITeamsGiftingItemsConfig() = default;
    ITeamsGiftingItemsConfig(const ITeamsGiftingItemsConfig&) = default;
    ITeamsGiftingItemsConfig& operator=(const ITeamsGiftingItemsConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
