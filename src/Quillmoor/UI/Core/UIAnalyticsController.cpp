/*
 * Turns each call about a UI action into an event of three strings and passes it on to the
 * analytics controller. The public methods only choose the strings; all of them end in Send, the
 * one place that builds the event. Nothing is kept or queued here between calls.
 */
#include "Quillmoor/UI/Core/UIAnalyticsController.h"

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/UI/Core/UIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::UI {

UIAnalyticsController::UIAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {}

void UIAnalyticsController::SendExitPopupOpen() {
    Send(ANALYTICS_PARAM_EVENT_NAME_UI, ANALYTICS_CATEGORY_EXIT_POPUP, ANALYTICS_ACTION_OPEN);
}

void UIAnalyticsController::SendExitPopupContinue() {
    Send(ANALYTICS_PARAM_EVENT_NAME_UI, ANALYTICS_CATEGORY_EXIT_POPUP, ANALYTICS_ACTION_CONTINUE);
}

void UIAnalyticsController::SendExitPopupExit() {
    Send(ANALYTICS_PARAM_EVENT_NAME_UI, ANALYTICS_CATEGORY_EXIT_POPUP, ANALYTICS_ACTION_EXIT);
}

void UIAnalyticsController::SendBoardStairsTap(const std::string& category) {
    // The category is passed on unchecked: "attic" is sent as "board", "attic", "tap".
    Send(ANALYTICS_PARAM_EVENT_NAME_BOARD, category, ANALYTICS_ACTION_TAP);
}

void UIAnalyticsController::SendAllowNotificationsPrompt() {
    Send(ANALYTICS_PARAM_EVENT_NAME_UI_POPUP_NATIVE, ANALYTICS_ALLOW_NOTIFICATIONS, ANALYTICS_ACTION_OPEN);
}

void UIAnalyticsController::SendAllowNotificationsPromptResult(bool didAllow) {
    // Shares name and category with the prompt's "open" event, so only the action tells question
    // and answer apart.
    Send(ANALYTICS_PARAM_EVENT_NAME_UI_POPUP_NATIVE, ANALYTICS_ALLOW_NOTIFICATIONS,
         didAllow ? ANALYTICS_ACTION_ACCEPT : ANALYTICS_ACTION_DENY);
}

void UIAnalyticsController::SendPrivacyNoticeAccept() {
    Send(ANALYTICS_PARAM_EVENT_NAME_UI_POPUP, ANALYTICS_CATEGORY_PRIVACY_NOTICE, ANALYTICS_ACTION_ACCEPT);
}

void UIAnalyticsController::SendPrivacyNoticeOpen() {
    Send(ANALYTICS_PARAM_EVENT_NAME_UI_POPUP, ANALYTICS_CATEGORY_PRIVACY_NOTICE, ANALYTICS_ACTION_OPEN);
}

void UIAnalyticsController::Send(std::string eventName, std::string category, std::string action) {
    // The template argument names the interface, so the signal goes out under that type and not
    // the concrete class. analyticsController_ must not be null here.
    analyticsController_->HandleSignal<IUIActionAnalyticsEvent>(
        std::make_shared<const UIActionAnalyticsEvent>(std::move(eventName), std::move(category),
                                                       std::move(action)));
}

}  // namespace Tarnwick::Quillmoor::UI
