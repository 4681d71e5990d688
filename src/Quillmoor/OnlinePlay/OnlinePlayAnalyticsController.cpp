/*
 * Wraps a login method name in an event and hands it to the analytics controller.
 */
#include "Quillmoor/OnlinePlay/OnlinePlayAnalyticsController.h"

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/OnlinePlay/OnlinePlayLoginAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

OnlinePlayAnalyticsController::OnlinePlayAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {}

void OnlinePlayAnalyticsController::SendOnlinePlayLogin(const std::string& loginMethod) {
    // The signal type is given explicitly as the interface; deduced from the argument, it would be
    // the concrete event class instead.
    analyticsController_->HandleSignal<IOnlinePlayLoginAnalyticsEvent>(
        std::make_shared<const OnlinePlayLoginAnalyticsEvent>(loginMethod));
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
