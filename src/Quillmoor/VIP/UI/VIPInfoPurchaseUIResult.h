#pragma once

#include "Quillmoor/Shop/ShopPurchaseResult.h"
#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::VIP {

// How the purchase screen ended: Success after a purchase, Failure when the player closed it.
class VIPInfoPurchaseUIResult final : public Tarnwick::UI::IUIResult {
public:
    explicit VIPInfoPurchaseUIResult(
        Shop::ShopPurchaseResult shopPurchaseResult = Shop::ShopPurchaseResult::Failure)
        : ShopPurchaseResult(shopPurchaseResult) {}

    Shop::ShopPurchaseResult ShopPurchaseResult;
};

}  // namespace Tarnwick::Quillmoor::VIP
