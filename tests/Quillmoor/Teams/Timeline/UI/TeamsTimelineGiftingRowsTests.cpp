/*
 * Checks how a help request row in the team timeline looks and how it reacts when its buttons are
 * pressed. Apart from the highlighting test, a test publishes one request at a time through Show
 * and then reads the outcome both from the JSON of Rows() and from the presenter's own buttons,
 * images and slider. Presses travel from the row to the fixture's gifting object: its answer, hold
 * and coins fields steer what comes back, and its helps, cancels and claims counters tell what was
 * sent. Frames have to run between a press and the checks on its outcome, because the row reacts
 * and animates over time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FeedViewTestSupport.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingHelpRequestPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePresenter.h"

namespace Tarnwick::Quillmoor::Teams::Timeline::Testing {
namespace {

using Platform::Engine::LogType;
using Row = TeamsTimelineGiftingHelpRequestPresenter;

class TeamsTimelineGiftingRowsTest : public FeedViewFixture {
protected:
    void SetUp() override {
        FeedViewFixture::SetUp();
        // Init ties the feed to the fixture's own timeline, clock and blocks, so what a test sets
        // or reads on them is what the feed works with.
        feed->Init(timeline, clock, blocks, nullptr);
    }

    // Publishes the message as the whole feed and returns its one row. The two frames let the feed
    // draw before the row is looked up. The effects object is pointed at the slider of the row
    // just shown, which has to happen again for a new row, so going through Show keeps the two in
    // step.
    Row& Show(TimelineMessagePtr message) {
        Publish({std::move(message)});
        RunFrames(2);
        auto rows = feed->ShownHelpRequestRows();
        EXPECT_EQ(rows.size(), 1U);
        effects->slider = rows[0]->ProgressSlider.Get();
        return *rows[0];
    }
    // Raises the click event directly instead of tapping the screen. On a null button the ASSERT
    // returns from this helper, not from the test that called it.
    static void Press(Platform::Ui::Button* button) {
        ASSERT_NE(button, nullptr);
        button->OnClick().Invoke();
    }
};

// The look follows from whose request it is, how many of the 3 helps have come in, and whether the
// player may help. A full count beats canHelp: "other complete" has canHelp set at 3 of 3 and
// still offers no button. On the player's own requests canHelp is set in both cases and no help
// button appears; the count alone turns cancel into claim.
TEST_F(TeamsTimelineGiftingRowsTest, EachStateOfARequestHasItsLook) {
    struct Case {
        const char* name;
        bool own;
        int helps;
        bool canHelp;
        const char* look;
        const char* progress;
        std::vector<std::string> buttons;
        bool timeSince;
        const char* background;
    };
    const std::vector<Case> cases = {
        {"own open", true, 1, true, "own-open", "1/3", {"cancel"}, true, "OwnRequestOpenBackground"},
        {"own claimable",
         true,
         3,
         true,
         "own-claimable",
         "3/3",
         {"claim"},
         false,
         "OwnRequestCompleteBackground"},
        {"other, may help",
         false,
         1,
         true,
         "other-help",
         "1/3",
         {"help"},
         true,
         "OtherRequestOpenBackground"},
        {"other, helped", false, 1, false, "other-helped", "1/3", {}, true, "OtherRequestCompleteBackground"},
        {"other complete",
         false,
         3,
         true,
         "other-complete",
         "3/3",
         {},
         true,
         "OtherRequestCompleteBackground"},
    };
    for (const auto& c : cases) {
        Row& row =
            Show(RequestRow(Request(c.own ? "me" : "ann", c.helps, 3), Profile("Ann"), c.own, c.canHelp));
        const Json shown = Rows()[0];
        EXPECT_EQ(shown["look"], c.look) << c.name;
        EXPECT_EQ(shown["progress"], c.progress) << c.name;
        EXPECT_EQ(shown["buttons"].get<std::vector<std::string>>(), c.buttons) << c.name;
        EXPECT_EQ(!shown["timeSince"].is_null(), c.timeSince) << c.name;
        int backgrounds = 0;
        // The name check catches a wrong background, but it would pass in silence if none were
        // active. The count closes that gap and also catches two being active at once.
        for (auto* image : {row.OwnRequestOpenBackground.Get(), row.OwnRequestCompleteBackground.Get(),
                            row.OtherRequestOpenBackground.Get(), row.OtherRequestCompleteBackground.Get()}) {
            if (image->GetGameObject().ActiveSelf()) {
                ++backgrounds;
                EXPECT_EQ(image->GetGameObject().Name(), c.background) << c.name;
            }
        }
        EXPECT_EQ(backgrounds, 1) << c.name;
        EXPECT_FLOAT_EQ(row.ProgressSlider->MaxValue(), 3) << c.name;
        // The slider works in helps, not in fractions: 1 of 3 is a value of 1 with a maximum of 3.
        EXPECT_FLOAT_EQ(row.ProgressSlider->Value(), static_cast<float>(c.helps)) << c.name;
    }
}

TEST_F(TeamsTimelineGiftingRowsTest, TheSentenceSaysWhoseRequestItIs) {
    Show(RequestRow(Request("ann", 0, 2), Profile("Ann"), false, true));
    EXPECT_EQ(Rows()[0]["text"], "Ann needs this item. Can you help?");

    // 2 of 2 helps complete the player's own request, so the sentence turns from asking for help
    // to asking for the claim.
    Show(RequestRow(Request("me", 2, 2), Profile("Me"), true, true));
    EXPECT_EQ(Rows()[0]["text"], "Your team helped! Claim your gift.");
}

TEST_F(TeamsTimelineGiftingRowsTest, HelpingRaisesTheCountSlidesTheBarAndThenBurstsTheCoins) {
    Row& row = Show(RequestRow(Request("ann", 2, 3), Profile("Ann"), false, true));
    gifting->coins = 5;

    Press(row.HelpButton.Get());
    // One frame is enough for the count and the look to change while the bar is still on its way
    // from 2 to 3. Running more frames here could let the glide end and defeat the check on the
    // slider below.
    RunFrame();

    EXPECT_EQ(gifting->helps, 1);
    const Json shown = Rows()[0];
    EXPECT_EQ(shown["progress"], "3/3");
    EXPECT_EQ(shown["look"], "other-complete");
    EXPECT_TRUE(shown["buttons"].empty());
    EXPECT_TRUE(row.OtherRequestCompleteBackground->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row.OtherRequestOpenBackground->GetGameObject().ActiveSelf());
    // The bar glides to 3 over 0.3 s.
    EXPECT_LT(row.ProgressSlider->Value(), 3.0F);
    RunFrames(25);
    EXPECT_FLOAT_EQ(row.ProgressSlider->Value(), 3.0F);
    // A single burst is expected once the bar has arrived, and it carries the 5 set in coins at
    // the start.
    ASSERT_EQ(effects->bursts.size(), 1U);
    EXPECT_EQ(effects->bursts[0].first, "CoinsAnimationContainer");
    EXPECT_EQ(effects->bursts[0].second, 5);
}

TEST_F(TeamsTimelineGiftingRowsTest, ASecondPressWhileHelpingSendsNothingAndBurstsOnce) {
    Row& row = Show(RequestRow(Request("ann", 0, 3), Profile("Ann"), false, true));
    // Holding the answer keeps the first help pending, so the second press arrives while it is
    // still under way. ReleaseHelp then lets the first one finish, and the counter staying at 1
    // shows that the second press sent nothing.
    gifting->hold = true;

    Press(row.HelpButton.Get());
    EXPECT_FALSE(row.HelpButton->Interactable());
    Press(row.HelpButton.Get());
    gifting->ReleaseHelp();
    RunFrames(3);

    EXPECT_EQ(gifting->helps, 1);
    EXPECT_EQ(effects->bursts.size(), 1U);
    EXPECT_EQ(Rows()[0]["progress"], "1/3");
    // 1 of 3 leaves the request open for others, so the look is other-helped and not
    // other-complete.
    EXPECT_EQ(Rows()[0]["look"], "other-helped");
}

TEST_F(TeamsTimelineGiftingRowsTest, AFailedHelpWarnsAndLeavesTheRowAsItWas) {
    Row& row = Show(RequestRow(Request("ann", 1, 3), Profile("Ann"), false, true));
    gifting->answer = false;

    Press(row.HelpButton.Get());
    RunFrames(2);

    EXPECT_EQ(Logs().Count(LogType::Warning, "Giving help was not successful"), 1);
    const Json shown = Rows()[0];
    EXPECT_EQ(shown["progress"], "1/3");
    EXPECT_EQ(shown["look"], "other-help");
    EXPECT_TRUE(effects->bursts.empty());
    // A press makes the button non-interactable while the call runs, so the failure path has to
    // switch it on again or the player could not retry.
    EXPECT_TRUE(row.HelpButton->Interactable());
}

TEST_F(TeamsTimelineGiftingRowsTest, CancellingHidesTheRowAndAFailedCancelWarns) {
    Row& row = Show(RequestRow(Request("me", 0, 2), Profile("Me"), true, true));
    gifting->answer = false;
    Press(row.CancelButton.Get());
    RunFrames(2);
    EXPECT_EQ(Logs().Count(LogType::Warning, "Cancel help request was not successful"), 1);
    // The row must outlast the failed cancel, since the second attempt goes through the same
    // button.
    EXPECT_TRUE(row.GetGameObject().ActiveSelf());

    gifting->answer = true;
    Press(row.CancelButton.Get());
    RunFrames(2);
    // The counter includes both attempts, the refused one and the accepted one.
    EXPECT_EQ(gifting->cancels, 2);
    EXPECT_FALSE(row.GetGameObject().ActiveSelf());
}

TEST_F(TeamsTimelineGiftingRowsTest, ClaimingTheOwnCompleteRequestHidesTheRow) {
    Row& row = Show(RequestRow(Request("me", 2, 2), Profile("Me"), true, true));

    Press(row.ClaimButton.Get());
    RunFrames(2);

    // One claim is sent, and the row hides without the feed being published again.
    EXPECT_EQ(gifting->claims, 1);
    EXPECT_FALSE(row.GetGameObject().ActiveSelf());
}

TEST_F(TeamsTimelineGiftingRowsTest, PressingASecondAfterTheDecayHidesTheRowWithoutACall) {
    struct Case {
        bool own;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        // The clock is put back in each round because the round before leaves it almost a day
        // ahead, and the request has to be shown before it decays.
        clock->SetUtcNow(now);
        Row& row = Show(RequestRow(Request(c.own ? "me" : "ann", 0, 2), Profile("Ann"), c.own, true));
        // One hour back, one day on and one second more comes to now plus 23 hours and 1 second. A
        // request made an hour before now is then one second past a full day.
        clock->SetUtcNow(now.AddHours(-1).AddDays(1).AddSeconds(1));

        Press(c.own ? row.CancelButton.Get() : row.HelpButton.Get());
        RunFrames(2);

        EXPECT_FALSE(row.GetGameObject().ActiveSelf()) << c.own;
    }
    EXPECT_EQ(gifting->helps, 0);
    EXPECT_EQ(gifting->cancels, 0);
}

TEST_F(TeamsTimelineGiftingRowsTest, ARequesterWithoutATownNameKeepsTheTemplatesName) {
    // A profile without a town name and a missing profile have to end in the same sentence.
    Show(RequestRow(Request("ann", 0, 2), Profile(std::nullopt), false, true));
    EXPECT_EQ(Rows()[0]["text"], "A team mate needs this item. Can you help?");

    Show(RequestRow(Request("bo", 0, 2), nullptr, false, true));
    EXPECT_EQ(Rows()[0]["text"], "A team mate needs this item. Can you help?");
}

TEST_F(TeamsTimelineGiftingRowsTest, HighlightingARequestScrollsToItUnderABlockAndPulsesThreeTimes) {
    std::vector<TimelineMessagePtr> messages;
    for (int index = 0; index < 8; ++index) {
        messages.push_back(RequestRow(Request("p" + std::to_string(index), 0, 2), Profile("P"), false, true));
    }
    // The player's own request goes last, behind eight others, so the view has to travel from 1.0
    // to below 0.5 to reach it.
    messages.push_back(RequestRow(Request("me", 0, 2), Profile("Me"), true, true));
    Publish(messages);
    LayOut();
    feed->ScrollView->SetVerticalNormalizedPosition(1.0F);
    Row* own = nullptr;
    for (auto* row : feed->ShownHelpRequestRows()) {
        if (row->UserID() == Tarnwick::Common::Option<std::string>(std::string("me"))) {
            own = row;
        }
    }
    ASSERT_NE(own, nullptr);

    feed->HighlightHelpRequestMessageForUserID("me");
    // The block is held as soon as the call returns, before any frame has run.
    EXPECT_EQ(blocks->HeldCount(), 1U);
    int peaks = 0;
    bool rising = false;
    float last = 1.0F;
    // A peak is counted on the first frame that falls after a rise: scales of 1.0, 1.1 and 1.05
    // give one peak at the third value. The loop ends when the block is released, so the three
    // pulses have to fit inside the blocked time. The limit of 200 frames keeps the test from
    // hanging if the block stays held.
    for (int frame = 0; frame < 200 && blocks->HeldCount() > 0; ++frame) {
        RunFrame();
        const float scale = own->GetTransform().LocalScale().x;
        if (scale < last && rising) {
            ++peaks;
        }
        rising = scale > last;
        last = scale;
    }

    ASSERT_EQ(blocks->TakenLabels().size(), 1U);
    EXPECT_NE(blocks->TakenLabels()[0].find("ScrollToMessage"), std::string::npos);
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_EQ(peaks, 3);
    EXPECT_FLOAT_EQ(own->GetTransform().LocalScale().x, 1.0F);
    EXPECT_LT(feed->ScrollView->VerticalNormalizedPosition(), 0.5F);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Timeline::Testing
