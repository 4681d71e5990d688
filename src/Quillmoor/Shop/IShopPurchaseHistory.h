#pragma once

namespace Tarnwick::Quillmoor::Shop {

// Whether the player ever paid real money in the shop.
class IShopPurchaseHistory {
public:
    virtual ~IShopPurchaseHistory() = default;

    [[nodiscard]] virtual bool HasSuccessfulPurchases() const = 0;

protected:
    IShopPurchaseHistory() = default;
    IShopPurchaseHistory(const IShopPurchaseHistory&) = default;
    IShopPurchaseHistory& operator=(const IShopPurchaseHistory&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
