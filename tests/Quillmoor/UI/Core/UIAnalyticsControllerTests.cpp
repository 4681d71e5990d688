/*
 * Checks, with one table, that the listed operations of the analytics controller each send exactly
 * one UI action event. Every row runs one operation against its own recorder and compares the
 * event's name, category and action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/UI/Core/IUIActionAnalyticsEvent.h"
#include "Quillmoor/UI/Core/UIAnalyticsController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

TEST(UIAnalyticsControllerTest, EachOperationSendsItsOwnUIActionEvent) {
    struct Case {
        const char* operation;
        // The lambdas take auto&; this signature makes them call through the interface and not the
        // concrete controller.
        std::function<void(IUIAnalyticsController&)> send;
        // Event name, category and action, in the order in which they are compared below.
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"exit open", [](auto& c) { c.SendExitPopupOpen(); }, {"UI", "exit_popup", "open"}},
        {"exit continue", [](auto& c) { c.SendExitPopupContinue(); }, {"UI", "exit_popup", "continue"}},
        {"exit exit", [](auto& c) { c.SendExitPopupExit(); }, {"UI", "exit_popup", "exit"}},
        {"stairs", [](auto& c) { c.SendBoardStairsTap("stairs_2"); }, {"board", "stairs_2", "tap"}},
        {"prompt",
         [](auto& c) { c.SendAllowNotificationsPrompt(); },
         {"UI_popup_native", "allow_notifications", "open"}},
        {"allowed",
         [](auto& c) { c.SendAllowNotificationsPromptResult(true); },
         {"UI_popup_native", "allow_notifications", "accept"}},
        {"denied",
         [](auto& c) { c.SendAllowNotificationsPromptResult(false); },
         {"UI_popup_native", "allow_notifications", "deny"}},
        {"privacy accept",
         [](auto& c) { c.SendPrivacyNoticeAccept(); },
         {"UI_popup", "privacy_notice", "accept"}},
        {"privacy open", [](auto& c) { c.SendPrivacyNoticeOpen(); }, {"UI_popup", "privacy_notice", "open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // A new recorder for each row keeps the events of earlier rows out of the count of one.
        const auto dispatcher = std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
        UIAnalyticsController controller(dispatcher);

        c.send(controller);

        const auto sent = dispatcher->EventsOf<IUIActionAnalyticsEvent>();
        // Must stop the test on failure, because sent[0] is read next and an empty list has no
        // such element.
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ((std::vector<std::string>{sent[0]->EventName(), sent[0]->Category(), sent[0]->Action()}),
                  c.expected);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
