#pragma once

#include <string>

namespace Tarnwick::Quillmoor::UI {

// User-interface moments sent to analytics as UI action events.
class IUIAnalyticsController {
public:
    virtual ~IUIAnalyticsController() = default;

    virtual void SendExitPopupOpen() = 0;
    virtual void SendExitPopupContinue() = 0;
    virtual void SendExitPopupExit() = 0;
    // "stairs_2" for stairs to a board other than 0, else "stairs_1".
    virtual void SendBoardStairsTap(const std::string& category) = 0;
    virtual void SendAllowNotificationsPrompt() = 0;
    virtual void SendAllowNotificationsPromptResult(bool didAllow) = 0;
    virtual void SendPrivacyNoticeAccept() = 0;
    virtual void SendPrivacyNoticeOpen() = 0;
};

}  // namespace Tarnwick::Quillmoor::UI
