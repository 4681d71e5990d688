#include "Quillmoor/Privacy/ATT/ATTUnsupportedController.h"

#include <utility>

namespace Tarnwick::Quillmoor::Privacy::ATT {

ATTUnsupportedController::ATTUnsupportedController(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<Analytics::IATTAnalyticsController> attAnalyticsController)
    : ATTControllerBase(std::move(uiRootController), std::move(attAnalyticsController)) {}

Platform::Async::Task<> ATTUnsupportedController::RequestAuthorizationTracking(
    Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
