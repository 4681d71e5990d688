#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/IAP/StoreProduct.h"

namespace Tarnwick::Quillmoor::IAP {

class IAPController;

// What the store says about its products: price text, price and currency.
class IAPProductAggregate {
public:
    using Inject = Platform::Di::Inject<IAPController>;

    explicit IAPProductAggregate(std::shared_ptr<IAPController> controller);
    virtual ~IAPProductAggregate() = default;

    // The store's product of that id; none while the store does not know it. Virtual so that readers'
    // tests can stand in for the store.
    [[nodiscard]] virtual Tarnwick::Common::Option<StoreProduct> GetProductInfo(
        std::string_view productId) const;
    // The product's price text; none for a product the store does not know.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetLocalizedPrice(std::string_view productId) const;
    [[nodiscard]] static Tarnwick::Common::Option<std::string> GetLocalizedPrice(
        const Tarnwick::Common::Option<StoreProduct>& product);
    // The store's price with its decimals; reported only, never used to pay.
    [[nodiscard]] static double GetPrice(const StoreProduct& product);
    // 0 without a product.
    [[nodiscard]] static double GetPrice(const Tarnwick::Common::Option<StoreProduct>& product);
    [[nodiscard]] static std::string GetISOCurrencyCode(const StoreProduct& product);

protected:
    // For test doubles that answer GetProductInfo themselves.
    IAPProductAggregate() = default;

private:
    std::shared_ptr<IAPController> controller_;
};

}  // namespace Tarnwick::Quillmoor::IAP
