#pragma once

#include <memory>

#include "Platform/Services/Store/ProductCatalog.h"

namespace Platform::Services::Store {

class IExtensionProvider;
class IStoreListener;

// The platform store's purchasing package.
class IStore {
public:
    virtual ~IStore() = default;

    // Available before initialisation, so listeners can be set first.
    [[nodiscard]] virtual std::shared_ptr<IExtensionProvider> Extensions() = 0;
    // Starts initialisation; the answer reaches `listener` on a later frame. The store keeps the listener
    // weakly and answers nobody once it is gone; a second call replaces it.
    virtual void Initialize(std::shared_ptr<IStoreListener> listener, ProductCatalog catalogue) = 0;
};

}  // namespace Platform::Services::Store
