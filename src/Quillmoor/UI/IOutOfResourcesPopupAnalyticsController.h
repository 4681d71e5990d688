/*
 * Declares the single call that hands an offer's event over for sending; the event arrives as a
 * shared pointer to const, so an implementation may keep it beyond the call but can't change it
 * through that pointer.
 */
#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::UI {

class IOutOfResourcesPopupAnalyticsEvent;

// Sends the out-of-resources offers' events to analytics.
class IOutOfResourcesPopupAnalyticsController {
public:
    virtual ~IOutOfResourcesPopupAnalyticsController() = default;

    virtual void SendOutOfResourcesPopupAnalyticsEvent(
        std::shared_ptr<const IOutOfResourcesPopupAnalyticsEvent> analyticsEvent) = 0;

protected:
    IOutOfResourcesPopupAnalyticsController() = default;
    IOutOfResourcesPopupAnalyticsController(const IOutOfResourcesPopupAnalyticsController&) = default;
    IOutOfResourcesPopupAnalyticsController& operator=(const IOutOfResourcesPopupAnalyticsController&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::UI
