#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Ui/UiPath.h"
#include "PrivacyTestSupport.h"
#include "Quillmoor/Analytics/ATTAnalyticsController.h"
#include "Quillmoor/Privacy/ATT/ATTControllerBase.h"
#include "Quillmoor/Privacy/ATT/ATTUnsupportedController.h"
#include "Quillmoor/Privacy/ATT/AppTrackingAuthorizationUIRoot.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {
namespace {

// Finding this button also serves as the test for whether the screen is up, so a renamed template
// or child object breaks both the click and the visibility checks.
constexpr const char* kAccept = "AppTrackingAuthorizationUIRoot(Clone)/Content/AcceptButton";

// A platform that has tracking authorisation: its question is recorded beside the analytics.
class AskingATTController final : public ATTControllerBase {
public:
    // The list is held by reference and belongs to the fixture, so it has to outlive the
    // controller.
    AskingATTController(std::shared_ptr<Tarnwick::UI::IUIRootController> screens,
                        std::shared_ptr<Analytics::IATTAnalyticsController> analytics,
                        std::vector<std::string>& asked)
        : ATTControllerBase(std::move(screens), std::move(analytics)), asked_(asked) {}
    // Completes at once, so after the accept click the flow is not held up by the platform's
    // answer.
    Platform::Async::Task<> RequestAuthorizationTracking(Platform::Async::CancellationToken) override {
        asked_.emplace_back("asked");
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<ATTStatus>& CurrentATTStatus()
        const override {
        return status_;
    }
    [[nodiscard]] bool HasTrackingAuthorizationDetermined() const override { return false; }

private:
    std::vector<std::string>& asked_;
    // Stays at NotDetermined even after a request, in step with HasTrackingAuthorizationDetermined
    // returning false.
    Platform::Reactive::ReactiveProperty<ATTStatus> status_{ATTStatus::NotDetermined};
};

class ATTControllerTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The template has to be registered before a flow tries to show the screen.
        AppTrackingAuthorizationUIRoot::RegisterTemplate();
    }
    [[nodiscard]] std::vector<std::string> Actions() const { return Testing::UIActions(*recorded); }
    [[nodiscard]] static bool ScreenShown() { return Platform::Ui::UiPath::Find(kAccept) != nullptr; }

    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> recorded =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<Analytics::ATTAnalyticsController> analytics =
        std::make_shared<Analytics::ATTAnalyticsController>(recorded);
    std::vector<std::string> asked;
};

TEST_F(ATTControllerTest, WithoutTrackingAuthorisationTheAnswerIsKnownAndNothingShowsOrIsSent) {
    ATTUnsupportedController unsupported(controller, analytics);

    EXPECT_EQ(unsupported.CurrentATTStatus().Value(), ATTStatus::Unsupported);
    EXPECT_TRUE(unsupported.HasTrackingAuthorizationDetermined());
    EXPECT_TRUE(unsupported.RequestAuthorizationTracking({}).IsCompletedSuccessfully());
    // The frames give a screen or event that arrives late a chance to appear before its absence is
    // checked.
    RunFrames(5);
    EXPECT_FALSE(ScreenShown());
    EXPECT_TRUE(recorded->Events().empty());
}

TEST_F(ATTControllerTest, TheFlowExplainsUntilAcceptThenReportsAndAsks) {
    AskingATTController platform(controller, analytics, asked);
    const auto flow = platform.RunATTAuthorizationRequestFlow(cts.Token());
    RunUntil([] { return ScreenShown(); });
    EXPECT_EQ(Actions(), (std::vector<std::string>{"att_game open"}));

    // The 30 frames leave time for a close to take effect; the flow must still be waiting
    // afterwards.
    backKey->pressed.Invoke();
    RunFrames(30);
    EXPECT_TRUE(ScreenShown()) << "the back button must not close the explanation";
    EXPECT_FALSE(flow.IsCompleted());

    // An assertion that stops the test, because without the click the wait below would be for a
    // flow that nothing ends.
    ASSERT_TRUE(ClickPath(kAccept));
    RunUntil([&] { return flow.IsCompleted(); });
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(Actions(), (std::vector<std::string>{"att_game open", "att_game continue"}));
    EXPECT_EQ(asked, (std::vector<std::string>{"asked"}));
    EXPECT_FALSE(ScreenShown());
}

TEST_F(ATTControllerTest, CancellingWhileTheExplanationShowsEndsTheFlowWithoutAsking) {
    AskingATTController platform(controller, analytics, asked);
    // A separate source cancels just this flow and leaves the fixture's own token alone.
    Platform::Async::CancellationTokenSource start;
    const auto flow = platform.RunATTAuthorizationRequestFlow(start.Token());
    RunUntil([] { return ScreenShown(); });

    start.Cancel();
    RunUntil([&] { return flow.IsCompleted(); });

    // Cancellation ends the task as canceled, not as completed, and neither the continue action
    // nor the platform question follows.
    EXPECT_TRUE(flow.IsCanceled());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Actions(), (std::vector<std::string>{"att_game open"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Privacy::ATT
