#pragma once

#include <string>
#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/IAP/StoreProduct.h"

namespace Tarnwick::Quillmoor::IAP {

// What the store says about its products. Until the store lands it knows none.
class IAPProductAggregate {
public:
    virtual ~IAPProductAggregate() = default;

    [[nodiscard]] virtual Tarnwick::Common::Option<StoreProduct> GetProductInfo(
        std::string_view /*productId*/) const {
        return {};
    }
    [[nodiscard]] virtual std::string GetISOCurrencyCode(const StoreProduct& /*product*/) const { return {}; }
    // The store's price with its decimals; reported only, never used to pay.
    [[nodiscard]] virtual double GetPrice(const StoreProduct& /*product*/) const { return 0.0; }
};

}  // namespace Tarnwick::Quillmoor::IAP
