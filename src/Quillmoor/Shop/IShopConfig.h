#pragma once

#include <vector>

#include "Quillmoor/Shop/ShopData.h"

namespace Tarnwick::Quillmoor::Shop {

// Every unit definition (the "ShopData" rows), in table order.
class IShopConfig {
public:
    virtual ~IShopConfig() = default;

    [[nodiscard]] virtual const std::vector<ShopData>& ShopDataCollection() const = 0;

protected:
    IShopConfig() = default;
    IShopConfig(const IShopConfig&) = default;
    IShopConfig& operator=(const IShopConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
