/*
 * Declares the controller that reports UI actions, together with the strings its events are made
 * of. Callers use the IUIAnalyticsController methods, and the private Send joins name, category
 * and action into one event for the injected dispatcher.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/Core/IUIAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
// A declaration is enough for the shared pointer here; the source file includes the full type to
// call it.
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::UI {

// Builds one UI action event per call and hands it to the analytics dispatcher.
class UIAnalyticsController final : public IUIAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IUIAnalyticsController>;
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;

    // The constants are the literal values placed in the events, so editing one changes what is
    // reported. Those with EVENT_NAME go first in an event, then a category, then an action.
    static constexpr const char* ANALYTICS_PARAM_EVENT_NAME_UI = "UI";
    static constexpr const char* ANALYTICS_PARAM_EVENT_NAME_UI_POPUP = "UI_popup";
    static constexpr const char* ANALYTICS_PARAM_EVENT_NAME_UI_POPUP_NATIVE = "UI_popup_native";
    static constexpr const char* ANALYTICS_PARAM_EVENT_NAME_BOARD = "board";
    static constexpr const char* ANALYTICS_CATEGORY_EXIT_POPUP = "exit_popup";
    static constexpr const char* ANALYTICS_CATEGORY_PRIVACY_NOTICE = "privacy_notice";
    // Serves as the category of both notification events.
    static constexpr const char* ANALYTICS_ALLOW_NOTIFICATIONS = "allow_notifications";
    static constexpr const char* ANALYTICS_ACTION_OPEN = "open";
    static constexpr const char* ANALYTICS_ACTION_CONTINUE = "continue";
    static constexpr const char* ANALYTICS_ACTION_EXIT = "exit";
    static constexpr const char* ANALYTICS_ACTION_TAP = "tap";
    // Used for the notification answer and the privacy notice alike; name and category keep the
    // two apart.
    static constexpr const char* ANALYTICS_ACTION_ACCEPT = "accept";
    static constexpr const char* ANALYTICS_ACTION_DENY = "deny";

    explicit UIAnalyticsController(std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    void SendExitPopupOpen() override;
    void SendExitPopupContinue() override;
    void SendExitPopupExit() override;
    void SendBoardStairsTap(const std::string& category) override;
    void SendAllowNotificationsPrompt() override;
    void SendAllowNotificationsPromptResult(bool didAllow) override;
    void SendPrivacyNoticeAccept() override;
    void SendPrivacyNoticeOpen() override;

private:
    void Send(std::string eventName, std::string category, std::string action);

    // Set once by the constructor; shared ownership keeps the dispatcher alive as long as this
    // object.
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::UI
