#pragma once

namespace Tarnwick::Quillmoor::IAP {

// The nominal value of a completed store purchase.
class IIAPSuccessAnalyticsEvent {
public:
    virtual ~IIAPSuccessAnalyticsEvent() = default;
    [[nodiscard]] virtual float PurchaseNominalValueUSD() const = 0;

protected:
    IIAPSuccessAnalyticsEvent() = default;
    IIAPSuccessAnalyticsEvent(const IIAPSuccessAnalyticsEvent&) = default;
    IIAPSuccessAnalyticsEvent& operator=(const IIAPSuccessAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::IAP
