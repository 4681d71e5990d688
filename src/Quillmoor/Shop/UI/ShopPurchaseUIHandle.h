/*
 * Carries the data a purchase popup shows and, through its base, the type of answer it returns.
 * The values are set at construction and have no setters; the accessors for the unit and the texts
 * return references, which are valid just while the handle lives.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Quillmoor/Shop/UI/ShopPurchaseUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Shop {

class ShopDataVariables;

// The confirmation of one shop unit's purchase.
class ShopPurchaseUIHandle : public Tarnwick::UI::UIHandleWithResultBase<const ShopPurchaseUIResult*> {
public:
    ShopPurchaseUIHandle(std::shared_ptr<ShopDataVariables> purchaseItem, bool isFreePurchase,
                         std::string headerTextID, bool hasEnoughResources, std::string localizedPriceText)
        : purchaseItem_(std::move(purchaseItem)),
          isFreePurchase_(isFreePurchase),
          headerTextID_(std::move(headerTextID)),
          hasEnoughResources_(hasEnoughResources),
          localizedPriceText_(std::move(localizedPriceText)) {}

    // Must hold a unit: the popups dereference it when they look up icons.
    [[nodiscard]] const std::shared_ptr<ShopDataVariables>& PurchaseItem() const { return purchaseItem_; }
    [[nodiscard]] bool IsFreePurchase() const { return isFreePurchase_; }
    // A localisation term, unlike LocalizedPriceText, which is put on the label as it stands.
    [[nodiscard]] const std::string& HeaderTextID() const { return headerTextID_; }
    // Decided by the creator of the handle; the popup does no balance check of its own.
    [[nodiscard]] bool HasEnoughResources() const { return hasEnoughResources_; }
    [[nodiscard]] const std::string& LocalizedPriceText() const { return localizedPriceText_; }

private:
    std::shared_ptr<ShopDataVariables> purchaseItem_;
    bool isFreePurchase_;
    std::string headerTextID_;
    bool hasEnoughResources_;
    std::string localizedPriceText_;
};

}  // namespace Tarnwick::Quillmoor::Shop
