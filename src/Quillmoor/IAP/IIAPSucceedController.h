#pragma once

#include <string>

#include "Platform/Async/Task.h"
#include "Quillmoor/IAP/StoreProduct.h"

namespace Tarnwick::Quillmoor::IAP {

// Grants what a validated store purchase contains.
class IIAPSucceedController {
public:
    virtual ~IIAPSucceedController() = default;

    // Starts the grant of the purchase (the completed signal's handler); the store wrapper awaits it through
    // WaitForGrant before it records and confirms the purchase.
    virtual void HandleIAPPurchase(const StoreProduct& product) = 0;
    // The grant started for that transaction: true when it ended granted, false when it failed (logged) or
    // none was started.
    virtual Platform::Async::Task<bool> WaitForGrant(const std::string& transactionId) = 0;

protected:
    IIAPSucceedController() = default;
    IIAPSucceedController(const IIAPSucceedController&) = default;
    IIAPSucceedController& operator=(const IIAPSucceedController&) = default;
};

}  // namespace Tarnwick::Quillmoor::IAP
