/*
 * Answers price questions about store products by asking IAPController afresh on each lookup.
 * Nothing is cached here, so an id that gave none before the store initialised can give a product
 * later. The static overloads work on a product the caller already holds and need no controller.
 */
#include "Quillmoor/IAP/IAPProductAggregate.h"

#include <stdexcept>

#include "Quillmoor/IAP/IAPController.h"

namespace Tarnwick::Quillmoor::IAP {

IAPProductAggregate::IAPProductAggregate(std::shared_ptr<IAPController> controller)
    : controller_(std::move(controller)) {
    if (!controller_) {
        throw std::invalid_argument("IAPProductAggregate needs the store wrapper");
    }
}

Tarnwick::Common::Option<StoreProduct> IAPProductAggregate::GetProductInfo(std::string_view productId) const {
    // The controller is null only in an object made by the protected default constructor.
    return controller_ ? controller_->GetProductById(productId) : Tarnwick::Common::Option<StoreProduct>();
}

Tarnwick::Common::Option<std::string> IAPProductAggregate::GetLocalizedPrice(
    std::string_view productId) const {
    // Goes through the virtual GetProductInfo, so an override there also decides the price text.
    return GetLocalizedPrice(GetProductInfo(productId));
}

Tarnwick::Common::Option<std::string> IAPProductAggregate::GetLocalizedPrice(
    const Tarnwick::Common::Option<StoreProduct>& product) {
    return product.Map([](const StoreProduct& known) { return known.metadata.localizedPriceString; });
}

double IAPProductAggregate::GetPrice(const StoreProduct& product) {
    return product.metadata.localizedPrice();
}

double IAPProductAggregate::GetPrice(const Tarnwick::Common::Option<StoreProduct>& product) {
    // A missing product and a price of zero both give 0.0; a caller that must tell them apart has
    // to check the option itself.
    return product.Match([](const StoreProduct& known) { return GetPrice(known); }, [] { return 0.0; });
}

std::string IAPProductAggregate::GetISOCurrencyCode(const StoreProduct& product) {
    return product.metadata.isoCurrencyCode;
}

}  // namespace Tarnwick::Quillmoor::IAP
