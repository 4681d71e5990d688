#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Shop/ShopData.h"

namespace Tarnwick::Quillmoor::Shop {

class ShopDataVariables;

// The shop's unit queries. Until the shop lands this answers empty.
class ShopAggregate {
public:
    virtual ~ShopAggregate() = default;

    // The offered item ids of the units now in a shop section ("Flash Sales", ...), in section order.
    [[nodiscard]] virtual std::vector<std::string> GetSectionUnitItemIds(std::string_view /*section*/) const {
        return {};
    }

    // The unit definition of that name, or none.
    [[nodiscard]] virtual Tarnwick::Common::Option<ShopData> GetShopUnitSettings(
        std::string_view /*unitName*/) const {
        return {};
    }
    // The saved unit of that name, or null.
    [[nodiscard]] virtual std::shared_ptr<ShopDataVariables> GetShopUnitData(
        std::string_view /*unitName*/) const {
        return nullptr;
    }
    // The unit sold under a store product id, or null.
    [[nodiscard]] virtual std::shared_ptr<ShopDataVariables> GetShopUnitForIAP(
        std::string_view /*productId*/) const {
        return nullptr;
    }
    // The unit's current price, buy-count pricing included.
    [[nodiscard]] virtual float GetCost(const ShopDataVariables& /*unit*/) const { return 0.0F; }
    [[nodiscard]] virtual int32_t GetSellPrice(std::string_view /*itemId*/, bool /*inShop*/ = false) const {
        return 0;
    }
    // The id of the first shop section holding the unit.
    [[nodiscard]] virtual std::string GetCategoryNameForUnit(const ShopDataVariables& /*unit*/) const {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::Shop
