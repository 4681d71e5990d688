#pragma once

#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/Shop/ShopData.h"

namespace Tarnwick::Quillmoor::Shop {

class IShopConfig;
class ShopAggregate;
class ShopDataVariables;

// Unit definitions by unit and by store product.
class ShopConfigExtensions {
public:
    ShopConfigExtensions() = delete;

    // The first definition whose Identifier is the unit's shopDataName, ignoring letter case.
    [[nodiscard]] static const ShopData* FindShopData(const IShopConfig& config, std::string_view unitId);
    [[nodiscard]] static Tarnwick::Common::Option<ShopData> GetShopData(const IShopConfig& config,
                                                                        const ShopDataVariables& unit);
    // The definition of the unit sold under a store product; none when either is missing.
    [[nodiscard]] static Tarnwick::Common::Option<ShopData> GetShopData(const IShopConfig& config,
                                                                        std::string_view productId,
                                                                        const ShopAggregate& shop);
};

}  // namespace Tarnwick::Quillmoor::Shop
