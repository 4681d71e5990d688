#pragma once

#include "Quillmoor/IAP/StoreProduct.h"

namespace Tarnwick::Quillmoor::IAP {

// A completed purchase of a product whose purchase was deferred before; fired just before the completed
// signal.
class OnDeferredIAPPurchaseCompletedSignal {
public:
    explicit OnDeferredIAPPurchaseCompletedSignal(StoreProduct productInfo)
        : productInfo_(std::move(productInfo)) {}
    [[nodiscard]] const StoreProduct& ProductInfo() const { return productInfo_; }

private:
    StoreProduct productInfo_;
};

}  // namespace Tarnwick::Quillmoor::IAP
