/*
 * Extends the purchase confirmation's data with the bought item's data and an ad flag. The
 * constructor passes the common values to the base and keeps these two, which the popup reads back
 * through the accessors.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Quillmoor/Shop/UI/ShopPurchaseUIHandle.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Shop {

// The confirmation of a generator's or chest's purchase: what it produces, and whether an ad buys it.
class ShopPurchaseCreatorUIHandle final : public ShopPurchaseUIHandle {
public:
    // The flags stand between strings and pointers and are all plain bool, so a swapped pair would
    // still compile.
    ShopPurchaseCreatorUIHandle(std::shared_ptr<const Gameplay::Data::ItemData> purchaseItemData,
                                std::shared_ptr<ShopDataVariables> purchaseItem, bool isFreePurchase,
                                std::string headerTextID, bool hasEnoughResources,
                                std::string localizedPriceText, bool isPurchasableByAd)
        : ShopPurchaseUIHandle(std::move(purchaseItem), isFreePurchase, std::move(headerTextID),
                               hasEnoughResources, std::move(localizedPriceText)),
          purchaseItemData_(std::move(purchaseItemData)),
          isPurchasableByAd_(isPurchasableByAd) {}

    // Returns a reference into this handle: copy the pointer to keep the data beyond the handle's
    // life. It may be null, and the popup then leaves its list of products unset.
    [[nodiscard]] const std::shared_ptr<const Gameplay::Data::ItemData>& PurchaseItemData() const {
        return purchaseItemData_;
    }
    [[nodiscard]] bool IsPurchasableByAd() const { return isPurchasableByAd_; }

private:
    std::shared_ptr<const Gameplay::Data::ItemData> purchaseItemData_;
    bool isPurchasableByAd_;
};

}  // namespace Tarnwick::Quillmoor::Shop
