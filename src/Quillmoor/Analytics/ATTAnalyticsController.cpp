/*
 * Reports the steps of the tracking-authorisation screens as UI action events. Each public method
 * picks an event name, a category and an action, and Send wraps them in one event for the
 * analytics dispatcher.
 */
#include "Quillmoor/Analytics/ATTAnalyticsController.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/UI/Core/UIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Analytics {

namespace {
// Name and category go in pairs: the game's own screen uses the first two constants, the system
// prompt the last two.
constexpr const char* kGamePopup = "UI_popup";
constexpr const char* kGameCategory = "att_game";
constexpr const char* kNativePopup = "UI_popup_native";
constexpr const char* kNativeCategory = "att_native";
}  // namespace

ATTAnalyticsController::ATTAnalyticsController(std::shared_ptr<IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {
    // Fails at construction, so Send can use the pointer without a check.
    if (!analyticsController_) {
        throw std::invalid_argument("ATTAnalyticsController needs the analytics dispatcher");
    }
}

void ATTAnalyticsController::SendATTGameUIRootOpen() {
    Send(kGamePopup, kGameCategory, "open");
}

void ATTAnalyticsController::SendATTGameUIRootContinue() {
    Send(kGamePopup, kGameCategory, "continue");
}

void ATTAnalyticsController::SendATTNativePopupOpen() {
    // The native prompt's opening is reported as "continue", as the platforms that show it always did.
    Send(kNativePopup, kNativeCategory, "continue");
}

void ATTAnalyticsController::SendATTNativePopupContinue(bool accepted) {
    Send(kNativePopup, kNativeCategory, accepted ? "accept" : "deny");
}

// The event is raised as its interface, not its concrete class, because handlers are looked up by
// the interface type.
void ATTAnalyticsController::Send(std::string eventName, std::string category, std::string action) {
    analyticsController_->HandleSignal<UI::IUIActionAnalyticsEvent>(
        std::make_shared<UI::UIActionAnalyticsEvent>(std::move(eventName), std::move(category),
                                                     std::move(action)));
}

}  // namespace Tarnwick::Quillmoor::Analytics
