/*
 * Carries one ad's payment, with its network and placement, to analytics as read-only values.
 */
#pragma once

#include <string>

#include "Platform/Services/Ads/AdValue.h"

namespace Tarnwick::Quillmoor::Advertisement {

// The ad network reported what an ad paid.
class IAdOnPaidAnalyticsEvent {
public:
    virtual ~IAdOnPaidAnalyticsEvent() = default;
    // A reference, so copy the value if it must outlast the event.
    [[nodiscard]] virtual const Platform::Services::Ads::AdValue& AdValue() const = 0;
    [[nodiscard]] virtual const std::string& AdNetworkId() const = 0;
    [[nodiscard]] virtual const std::string& PlacementId() const = 0;

protected:
    // Protected, so code holding only the interface cannot copy an event and lose its derived
    // part.
    IAdOnPaidAnalyticsEvent() = default;
    IAdOnPaidAnalyticsEvent(const IAdOnPaidAnalyticsEvent&) = default;
    IAdOnPaidAnalyticsEvent& operator=(const IAdOnPaidAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
