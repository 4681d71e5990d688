#pragma once

#include "Platform/Services/Store/StoreEnums.h"
#include "Quillmoor/IAP/StoreProduct.h"

namespace Tarnwick::Quillmoor::IAP {

// The outcome of one store purchase.
struct PurchaseResult {
    StoreProduct Product;
    bool DidFail = false;
    // Unknown on success.
    Platform::Services::Store::PurchaseFailureReason FailureReason =
        Platform::Services::Store::PurchaseFailureReason::Unknown;
    bool IsDeferred = false;
};

}  // namespace Tarnwick::Quillmoor::IAP
