#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Shop {

// The answer of a purchase confirmation: one of two shared instances, compared by identity.
class ShopPurchaseUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const ShopPurchaseUIResult* const PURCHASE;
    static const ShopPurchaseUIResult* const CANCEL;

    ShopPurchaseUIResult(const ShopPurchaseUIResult&) = delete;
    ShopPurchaseUIResult& operator=(const ShopPurchaseUIResult&) = delete;

private:
    ShopPurchaseUIResult() = default;
    friend struct ShopPurchaseUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::Shop
