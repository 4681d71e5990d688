/*
 * Carries a purchase's US dollar value, fixed at construction and not range-checked, to readers
 * that know just the interface.
 */
#pragma once

#include "Quillmoor/IAP/IIAPSuccessAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::IAP {

class IAPSuccessAnalyticsEvent final : public IIAPSuccessAnalyticsEvent {
public:
    explicit IAPSuccessAnalyticsEvent(float purchaseNominalValueUSD) : value_(purchaseNominalValueUSD) {}
    [[nodiscard]] float PurchaseNominalValueUSD() const override { return value_; }

private:
    float value_;
};

}  // namespace Tarnwick::Quillmoor::IAP
