#pragma once

#include <memory>

#include "Platform/Services/Store/Product.h"
#include "Platform/Services/Store/PurchaseEventArgs.h"
#include "Platform/Services/Store/StoreEnums.h"

namespace Platform::Services::Store {

class IExtensionProvider;
class IStoreController;

// The game's side of the store. Called on the main thread, never inside the call that caused the answer.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A completed purchase: new, completed after a deferral, or one the store still holds from before.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace Platform::Services::Store
