/*
 * Checks the activity page of a team as a whole: its feed, its gifting button and the energy wave
 * card. Open builds the page from its template and passes it the fixture's timeline, gifting,
 * clock and blocks, so a test steers the page through these objects before or after opening it.
 * The gifting button has two outcomes, which the tests tell apart by the popup counter of flow and
 * by the labels of the input blocks taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Teams/Timeline/UI/FeedViewTestSupport.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePresenter.h"
#include "Quillmoor/Teams/UI/TeamsActivityContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsActivityContentTemplate.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePresenter.h"
#include "Support/FakeTeamsEnergyWaveController.h"
#include "Support/FakeTeamsServices.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

using Timeline::Testing::FeedViewFixture;
using Timeline::Testing::Profile;

class TeamsActivityPageTest : public FeedViewFixture {
protected:
    // Builds, initialises, sets up and lays out the page, in that order. Whatever Setup reads,
    // such as whether gifting is enabled, has to be in place before this call. The energy wave
    // controller is optional.
    void Open(std::shared_ptr<ITeamsEnergyWaveController> energyWave = nullptr) {
        // The page brings its own feed.
        feed->GetGameObject().SetActive(false);
        auto& page =
            Platform::Ui::UiFactory::CreateRect(Root(), "ActivityPage", Platform::Engine::Vector2(980, 1500));
        activity = &TeamsActivityContentTemplate::Build(page, Platform::Engine::Vector2(980, 1500));
        // The user ID "me" matches the owner used for the player's own requests in these tests.
        activity->Init(timeline, std::move(energyWave), gifting, flow, clock, blocks, "me", nullptr,
                       screen.Token());
        activity->Setup();
        LayOut();
    }
    // The three frames give the press time to reach the popup or the scrolling.
    void TapGiftingButton() {
        activity->TeamsGiftingButton->OnClick().Invoke();
        RunFrames(3);
    }

    std::shared_ptr<Quillmoor::Testing::FakeGiftingFlow> flow =
        std::make_shared<Quillmoor::Testing::FakeGiftingFlow>();
    Platform::Async::CancellationTokenSource screen;
    TeamsActivityContentPresenter* activity = nullptr;
};

TEST_F(TeamsActivityPageTest, WithoutAnOwnRequestTheGiftingButtonOpensThePopup) {
    Open();

    TapGiftingButton();

    EXPECT_EQ(flow->shown, 1);
    EXPECT_TRUE(blocks->TakenLabels().empty());
}

TEST_F(TeamsActivityPageTest, WithAnOwnRequestTheGiftingButtonBringsItIntoViewInstead) {
    Open();
    Publish({RequestRow(Request("ann", 0, 2), Profile("Ann"), false, true),
             RequestRow(Request("me", 1, 2), Profile("Me"), true, true)});
    // This is set after the page is open, so the button has to look up the active request when it
    // is pressed and not when it is set up.
    gifting->activeRequest = true;

    TapGiftingButton();

    EXPECT_EQ(flow->shown, 0);
    // A block labelled ScrollToMessage is the trace of the feed being scrolled, and the popup must
    // stay away in that case.
    ASSERT_EQ(blocks->TakenLabels().size(), 1U);
    EXPECT_NE(blocks->TakenLabels()[0].find("ScrollToMessage"), std::string::npos);
}

TEST_F(TeamsActivityPageTest, TheGiftingButtonIsHiddenWhileGiftingIsOff) {
    gifting->enabled = false;
    Open();

    EXPECT_FALSE(activity->TeamsGiftingButtonContainer->ActiveSelf());
}

TEST_F(TeamsActivityPageTest, ThePageFillsItsFeedFromTheTimeline) {
    // Publishing comes before opening, so the page has to pick up messages already in the timeline
    // and cannot rely on a later change.
    Publish({RequestRow(Request("ann", 0, 2), Profile("Ann"), false, true)});
    Open();

    EXPECT_EQ(Rows().size(), 1U);
    EXPECT_GE(timeline->seen, 1);
}

TEST_F(TeamsActivityPageTest, TheEnergyWaveCardOnTopIsSetUpWithThePage) {
    auto energyWave = std::make_shared<Quillmoor::Testing::FakeTeamsEnergyWaveController>();
    energyWave->singleReward = 3;
    Open(energyWave);

    ASSERT_NE(activity->EnergyWavePresenter.Get(), nullptr);
    // Sibling index 0 places the card before the rest of its parent's children.
    EXPECT_EQ(activity->EnergyWavePresenter->GetTransform().GetSiblingIndex(), 0);
    // Opening the page makes a single call on the controller, the one that marks the wave as seen.
    // The reward of 3 is shown with a plus sign.
    EXPECT_EQ(energyWave->calls, std::vector<std::string>{"seen"});
    EXPECT_EQ(activity->EnergyWavePresenter->SingleContributionRewardAmountText->GetText(), "+3");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
