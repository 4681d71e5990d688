#pragma once

#include <string>

#include "Platform/Services/Ads/AdValue.h"

namespace Tarnwick::Quillmoor::Advertisement {

// The analytics of rewarded ads and the save's count of ads seen.
class IAdvertisementAnalyticsController {
public:
    virtual ~IAdvertisementAnalyticsController() = default;

    // An ad opened: counted in the save, with a milestone event when the count reaches one.
    virtual void SendImpression(const std::string& placementName, const std::string& networkId) = 0;
    virtual void SendPaid(const Platform::Services::Ads::AdValue& adValue, const std::string& networkId,
                          const std::string& placementId) = 0;

protected:
    IAdvertisementAnalyticsController() = default;
    IAdvertisementAnalyticsController(const IAdvertisementAnalyticsController&) = default;
    IAdvertisementAnalyticsController& operator=(const IAdvertisementAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
