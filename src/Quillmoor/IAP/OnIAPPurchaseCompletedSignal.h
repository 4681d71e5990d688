#pragma once

#include "Quillmoor/IAP/StoreProduct.h"

namespace Tarnwick::Quillmoor::IAP {

// A store purchase the server validated and nobody was granted yet: new, completed after a deferral, or
// delivered again by the store.
class OnIAPPurchaseCompletedSignal {
public:
    explicit OnIAPPurchaseCompletedSignal(StoreProduct productInfo) : productInfo_(std::move(productInfo)) {}
    [[nodiscard]] const StoreProduct& ProductInfo() const { return productInfo_; }

private:
    StoreProduct productInfo_;
};

}  // namespace Tarnwick::Quillmoor::IAP
