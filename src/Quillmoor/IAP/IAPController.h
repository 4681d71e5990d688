#pragma once

#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/IAP/StoreProduct.h"

namespace Tarnwick::Quillmoor::IAP {

// The connection to the platform store. Stands in until the store wrapper is built: never initialised,
// knows no product.
class IAPController {
public:
    [[nodiscard]] bool IsInitialized() const { return false; }
    [[nodiscard]] bool AreProductsRetrieved() const { return false; }
    [[nodiscard]] bool IsServiceDisconnected() const { return false; }
    [[nodiscard]] Tarnwick::Common::Option<StoreProduct> GetProductById(
        std::string_view /*productId*/) const {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::IAP
