/*
 * Forwards analytics events to the game's live-ops controller, adding no queueing, filtering or
 * change of its own.
 */
#include "Quillmoor/Analytics/UserWise/UserWiseAnalyticsService.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Quillmoor::Analytics::UserWise {

UserWiseAnalyticsService::UserWiseAnalyticsService(
    std::shared_ptr<Quillmoor::UserWise::IUserWiseController> userWiseController)
    : userWiseController_(std::move(userWiseController)) {
    // Rejecting null here lets SendEvent use the pointer without a check.
    if (!userWiseController_) {
        throw std::invalid_argument("UserWiseAnalyticsService needs the live-ops controller");
    }
}

// Data and callback are taken by value and moved on, so a caller that passes temporaries avoids
// copying them.
void UserWiseAnalyticsService::SendEvent(const std::string& eventName,
                                         Quillmoor::UserWise::IUserWiseController::EventData eventData,
                                         Quillmoor::UserWise::IUserWiseController::Callback callback) const {
    userWiseController_->SendEvent(eventName, std::move(eventData), std::move(callback));
}

}  // namespace Tarnwick::Quillmoor::Analytics::UserWise
