#pragma once

#include <string_view>

#include "Quillmoor/Shop/UI/ShopPurchaseUIHandle.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIRootBase.h"

namespace Tarnwick::Quillmoor::Shop {

// Confirms the purchase of one shop unit: its picture, its price in its currency, and a buy button that
// works only when the player can pay. Cancel, the background and the back key decline.
class ShopPurchaseUIRoot final : public ShopPurchaseUIRootBase<ShopPurchaseUIHandle> {
public:
    static constexpr std::string_view TypeName = "ShopPurchaseUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ShopPurchaseUIRoot.prefab";

    ShopPurchaseUIRoot() = default;
    ShopPurchaseUIRoot(const ShopPurchaseUIRoot&) = default;

    // "Background" and "Content" with "HeaderLabel", "ItemIcon", "CancelButton" and "PurchaseButton" (holding
    // "ResourceIcon" and "PriceText").
    static void RegisterTemplate();

protected:
    void Init() override;
};

}  // namespace Tarnwick::Quillmoor::Shop
