/*
 * Tells analytics which placement's ad opened and which network served it.
 */
#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Advertisement {

// A rewarded ad opened.
class IAdStartWatchAnalyticsEvent {
public:
    virtual ~IAdStartWatchAnalyticsEvent() = default;
    // Returned by reference, so copy the text to keep it longer than the event.
    [[nodiscard]] virtual const std::string& PlacementId() const = 0;
    [[nodiscard]] virtual const std::string& AdNetworkId() const = 0;

protected:
    IAdStartWatchAnalyticsEvent() = default;
    IAdStartWatchAnalyticsEvent(const IAdStartWatchAnalyticsEvent&) = default;
    IAdStartWatchAnalyticsEvent& operator=(const IAdStartWatchAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
