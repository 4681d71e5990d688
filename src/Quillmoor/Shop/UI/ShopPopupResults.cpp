/*
 * Defines the fixed results of the purchase and out-of-resources popups as one static object per
 * outcome, with a public constant pointer to each.
 */
#include "Quillmoor/Shop/UI/OutOfResourcesUIResult.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIResult.h"

namespace Tarnwick::Quillmoor::Shop {

// Both objects are built the same way, without arguments, so the address is what tells one outcome
// from the other here. Compare the pointers; a copy would match neither.
struct ShopPurchaseUIResultInstances {
    static const ShopPurchaseUIResult purchase;
    static const ShopPurchaseUIResult cancel;
};
const ShopPurchaseUIResult ShopPurchaseUIResultInstances::purchase;
const ShopPurchaseUIResult ShopPurchaseUIResultInstances::cancel;
const ShopPurchaseUIResult* const ShopPurchaseUIResult::PURCHASE = &ShopPurchaseUIResultInstances::purchase;
const ShopPurchaseUIResult* const ShopPurchaseUIResult::CANCEL = &ShopPurchaseUIResultInstances::cancel;

struct OutOfResourcesUIResultInstances {
    static const OutOfResourcesUIResult close;
    static const OutOfResourcesUIResult goToShop;
};
const OutOfResourcesUIResult OutOfResourcesUIResultInstances::close;
const OutOfResourcesUIResult OutOfResourcesUIResultInstances::goToShop;
const OutOfResourcesUIResult* const OutOfResourcesUIResult::CLOSE = &OutOfResourcesUIResultInstances::close;
const OutOfResourcesUIResult* const OutOfResourcesUIResult::GO_TO_SHOP =
    &OutOfResourcesUIResultInstances::goToShop;

}  // namespace Tarnwick::Quillmoor::Shop
