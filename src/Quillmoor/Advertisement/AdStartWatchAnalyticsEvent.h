/*
 * Carries the placement and network of an ad that has just opened to the analytics handler.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Advertisement/IAdStartWatchAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Advertisement {

class AdStartWatchAnalyticsEvent final : public IAdStartWatchAnalyticsEvent {
public:
    // The placement id comes first here, while AdOnPaidAnalyticsEvent takes the network id first;
    // the compiler cannot catch a swap.
    AdStartWatchAnalyticsEvent(std::string placementId, std::string adNetworkId)
        : placementId_(std::move(placementId)), adNetworkId_(std::move(adNetworkId)) {}

    [[nodiscard]] const std::string& PlacementId() const override { return placementId_; }
    [[nodiscard]] const std::string& AdNetworkId() const override { return adNetworkId_; }

private:
    std::string placementId_;
    std::string adNetworkId_;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
