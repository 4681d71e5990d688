/*
 * Checks the debug view against a fake control whose state the tests set directly and whose calls
 * they count. A click reaches the control at once, while the texts follow at the view's next
 * refresh, which also happens on opening and on being shown again. The cooldown line is tested
 * apart from the view, through a static function.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Cheats/FeatureDebugViewFixture.h"
#include "Quillmoor/InAppReview/Cheats/IInAppReviewDebugControl.h"
#include "Quillmoor/InAppReview/Cheats/InAppReviewDebugControlView.h"

namespace Tarnwick::Quillmoor::InAppReview {
namespace {

using Platform::TimeSpan;

// Scheduling and cancelling write the same flag, so the later call decides. The other actions are
// counted rather than flagged, so a button wired twice shows up as 2.
class FakeReviewControl final : public IInAppReviewDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "In-App Review Debug Utility"; }
    void ScheduleInAppReviewFlow() override { scheduled = true; }
    void CancelInAppReviewFlow() override { scheduled = false; }
    void ForceRunInAppReviewFlow() override { ++forced; }
    void TryRunInAppReviewFlow() override { ++tried; }
    void ClearSave() override { ++cleared; }
    [[nodiscard]] bool IsScheduled() const override {
        ++reads;
        return scheduled;
    }
    [[nodiscard]] TimeSpan GetCooldownDuration() const override { return cooldown; }
    [[nodiscard]] std::string GetBlockerReason() const override { return blocker; }

    bool scheduled = false;
    TimeSpan cooldown;
    std::string blocker = "None";
    int forced = 0;
    int tried = 0;
    int cleared = 0;
    // Mutable because IsScheduled is const. It rises each time the schedule state is asked for,
    // which shows whether the view is refreshing.
    mutable int reads = 0;
};

class InAppReviewDebugControlViewTest : public Cheats::Testing::FeatureDebugViewFixture {
protected:
    // The view gets the fixture's own `control`, so state set on it before this call is in the
    // first texts.
    InAppReviewDebugControlView& Open() {
        return FeatureDebugViewFixture::Open<InAppReviewDebugControlView>(
            InAppReviewDebugControlView::TemplatePath, control);
    }
    static std::string TextOf(const Platform::Engine::ObjectRef<Platform::Ui::Text>& text) {
        // A missing text gives a marker instead of a null dereference, so the comparison fails
        // with a readable message.
        return text.Get() != nullptr ? text.Get()->GetText() : "<no text>";
    }
    std::shared_ptr<FakeReviewControl> control = std::make_shared<FakeReviewControl>();
};

TEST(InAppReviewCooldownLineTest, DaysThenTwoDigitHoursMinutesAndSeconds) {
    struct Case {
        TimeSpan cooldown;
        const char* line;
    };
    // In the first case 1 day and 2 hours are 26 hours, with 3 minutes 1,563 minutes, and with 4
    // seconds 93,784 seconds. 59.9 seconds shows as 59, so fractions are cut and not rounded. Days
    // take no leading zero.
    const std::vector<Case> cases = {
        {TimeSpan::FromSeconds(((1 * 24 + 2) * 60 + 3) * 60 + 4), "Cooldown: 1:02:03:04"},
        {TimeSpan(), "Cooldown: 0:00:00:00"},
        {TimeSpan::FromSeconds(59.9), "Cooldown: 0:00:00:59"},
        {TimeSpan::FromDays(12) + TimeSpan::FromHours(23), "Cooldown: 12:23:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InAppReviewDebugControlView::CooldownLine(c.cooldown), c.line);
    }
}

TEST_F(InAppReviewDebugControlViewTest, ShowsTheStateAtOnceAndAScheduleAtTheNextRefresh) {
    control->cooldown = TimeSpan::FromHours(3);
    auto& view = Open();
    EXPECT_EQ(TextOf(view.Title), "In-App Review Debug Utility");
    EXPECT_EQ(TextOf(view.IsScheduledText), "Is Scheduled: False");
    EXPECT_EQ(TextOf(view.CooldownText), "Cooldown: 0:03:00:00");
    EXPECT_EQ(TextOf(view.BlockerText), "Blocker: None");

    ASSERT_TRUE(ClickPath("Canvas/InAppReviewDebugControl(Clone)/ScheduleButton"));
    EXPECT_TRUE(control->scheduled);
    EXPECT_EQ(TextOf(view.IsScheduledText), "Is Scheduled: False");  // not before the next refresh
    // Enough frames for the view's refresh interval to pass.
    RunFrames(70);
    EXPECT_EQ(TextOf(view.IsScheduledText), "Is Scheduled: True");
}

TEST_F(InAppReviewDebugControlViewTest, EachButtonRunsItsActionOnceAfterAReenable) {
    auto& view = Open();
    // Handlers added on enable but kept on disable would now be registered twice, and the counts
    // below would be 2.
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);
    LayOut();
    // CancelButton comes after ScheduleButton, so the flag is expected to end up false.
    for (const char* button :
         {"TryRunButton", "ForceRunButton", "ClearSaveButton", "ScheduleButton", "CancelButton"}) {
        ASSERT_TRUE(ClickPath(std::string("Canvas/InAppReviewDebugControl(Clone)/") + button)) << button;
    }
    EXPECT_EQ(control->tried, 1);
    EXPECT_EQ(control->forced, 1);
    EXPECT_EQ(control->cleared, 1);
    EXPECT_FALSE(control->scheduled);
}

TEST_F(InAppReviewDebugControlViewTest, NothingIsReadWhileTheViewIsHidden) {
    auto& view = Open();
    RunFrames(5);
    view.GetGameObject().SetActive(false);
    // Taken after hiding, so reads made while the view was still shown do not count.
    const int reads = control->reads;
    RunFrames(200);
    EXPECT_EQ(control->reads, reads);
    control->blocker = "on cooldown";
    // No frame runs between this and the check, so the refresh has to be part of the activation
    // itself.
    view.GetGameObject().SetActive(true);
    EXPECT_EQ(TextOf(view.BlockerText), "Blocker: on cooldown");  // at once when shown again
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::InAppReview
