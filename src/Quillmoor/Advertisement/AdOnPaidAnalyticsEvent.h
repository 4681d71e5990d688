/*
 * Carries one paid-ad report, the value with its network and placement, from
 * AdvertisementAnalyticsController to the analytics handler.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Advertisement/IAdOnPaidAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Advertisement {

class AdOnPaidAnalyticsEvent final : public IAdOnPaidAnalyticsEvent {
public:
    // The network id comes before the placement id, the reverse of AdStartWatchAnalyticsEvent.
    // Both are strings, so swapped arguments would still compile.
    AdOnPaidAnalyticsEvent(Platform::Services::Ads::AdValue adValue, std::string adNetworkId,
                           std::string placementId)
        : adValue_(std::move(adValue)),
          adNetworkId_(std::move(adNetworkId)),
          placementId_(std::move(placementId)) {}

    [[nodiscard]] const Platform::Services::Ads::AdValue& AdValue() const override { return adValue_; }
    [[nodiscard]] const std::string& AdNetworkId() const override { return adNetworkId_; }
    [[nodiscard]] const std::string& PlacementId() const override { return placementId_; }

private:
    Platform::Services::Ads::AdValue adValue_;
    std::string adNetworkId_;
    std::string placementId_;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
