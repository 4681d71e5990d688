/*
 * Holds the unit definitions given at construction and lends them out by reference, so borrowed
 * rows must not outlive this object.
 */
#pragma once

#include <vector>

#include "Quillmoor/Shop/IShopConfig.h"

namespace Tarnwick::Quillmoor::Shop {

class ShopConfig final : public IShopConfig {
public:
    explicit ShopConfig(std::vector<ShopData> rows) : rows_(std::move(rows)) {}

    [[nodiscard]] const std::vector<ShopData>& ShopDataCollection() const override { return rows_; }

private:
    std::vector<ShopData> rows_;
};

}  // namespace Tarnwick::Quillmoor::Shop
