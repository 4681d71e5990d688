/*
 * Passes out-of-resources popup events on to the shared analytics controller, which must be
 * supplied at construction.
 */
#include "Quillmoor/UI/OutOfResourcesPopupAnalyticsController.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::UI {

OutOfResourcesPopupAnalyticsController::OutOfResourcesPopupAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analytics)
    : analytics_(std::move(analytics)) {
    // Tests the member, as the parameter has been moved from. Sending relies on this and does not
    // check again.
    if (!analytics_) {
        throw std::invalid_argument("OutOfResourcesPopupAnalyticsController needs the analytics dispatcher");
    }
}

void OutOfResourcesPopupAnalyticsController::SendOutOfResourcesPopupAnalyticsEvent(
    std::shared_ptr<const IOutOfResourcesPopupAnalyticsEvent> analyticsEvent) {
    if (analyticsEvent) {
        // The explicit type argument dispatches the event as the interface, whatever its concrete
        // class.
        analytics_->HandleSignal<IOutOfResourcesPopupAnalyticsEvent>(std::move(analyticsEvent));
    }
}

}  // namespace Tarnwick::Quillmoor::UI
