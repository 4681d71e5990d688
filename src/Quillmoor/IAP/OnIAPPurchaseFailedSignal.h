/*
 * Pairs the product of a failed purchase with the reason, both set at construction and read-only
 * afterwards.
 */
#pragma once

#include "Platform/Services/Store/StoreEnums.h"
#include "Quillmoor/IAP/StoreProduct.h"

namespace Tarnwick::Quillmoor::IAP {

// A store purchase that failed, or whose receipt the server refused.
class OnIAPPurchaseFailedSignal {
public:
    OnIAPPurchaseFailedSignal(StoreProduct product, Platform::Services::Store::PurchaseFailureReason reason)
        : product_(std::move(product)), reason_(reason) {}
    // Refers into the signal; a handler that needs the product after the signal is gone must copy
    // it.
    [[nodiscard]] const StoreProduct& Product() const { return product_; }
    [[nodiscard]] Platform::Services::Store::PurchaseFailureReason Reason() const { return reason_; }

private:
    StoreProduct product_;
    Platform::Services::Store::PurchaseFailureReason reason_;
};

}  // namespace Tarnwick::Quillmoor::IAP
