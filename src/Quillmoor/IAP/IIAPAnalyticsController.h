#pragma once

namespace Tarnwick::Quillmoor::IAP {

class IIAPAnalyticsController {
public:
    virtual ~IIAPAnalyticsController() = default;
    // The nominal value, in US dollars, of a completed store purchase.
    virtual void SendIAPSuccess(float purchaseNominalValueUSD) = 0;

protected:
    IIAPAnalyticsController() = default;
    IIAPAnalyticsController(const IIAPAnalyticsController&) = default;
    IIAPAnalyticsController& operator=(const IIAPAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::IAP
