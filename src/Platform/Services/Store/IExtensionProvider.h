#pragma once

#include <functional>

#include "Platform/Services/Store/Product.h"

namespace Platform::Services::Store {

// Purchases waiting for someone's approval, and a store service that went away during initialisation. Set
// the listeners before the store is initialised; a later call replaces them.
class IStoreDeferralExtension {
public:
    virtual ~IStoreDeferralExtension() = default;

    // Called with the product (null when the store could not tell which) when a purchase is deferred.
    virtual void SetDeferredPurchaseListener(std::function<void(const Product*)> listener) = 0;
    virtual void SetServiceDisconnectedAtInitializeListener(std::function<void()> listener) = 0;
};

class IStoreRestoreExtension {
public:
    virtual ~IStoreRestoreExtension() = default;

    // Delivers the purchases the store still holds through ProcessPurchase, then calls back with whether
    // the restore ran.
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
};

class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;

    virtual IStoreDeferralExtension& Deferral() = 0;
    virtual IStoreRestoreExtension& Restore() = 0;
};

}  // namespace Platform::Services::Store
