// The gifting popup flow with the real screens over fake teams, gifting, cooldown, save and scripted flows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GiftingPopupDoubles.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingFlowController.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingUITemplates.h"
#include "Quillmoor/Teams/Team.h"
#include "Support/FakeTeamsServices.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using Platform::Async::Task;
using Result = TeamsGiftingFlowRequestPopupResult;

// Root paths of the two screens as they are named once instantiated; the tests append child paths
// to them for lookups and clicks.
const std::string Popup = "TeamsGiftingRequestUIRoot(Clone)";
const std::string Teaser = "TeamsGiftingTeaserUIRoot(Clone)";

// Holds one flow and the doubles it was built with. A test sets fields on the doubles, opens the
// popup, drives it by frames and clicks, then reads the task's result and the doubles' counters.
class TeamsGiftingFlowControllerTest : public Quillmoor::Testing::ScreenFixture {
protected:
    // The base set-up runs first, since the flow is also given members that come from the base
    // class.
    void SetUp() override {
        ScreenFixture::SetUp();
        UI::TeamsGiftingUITemplates::Register();
        // The defaults describe the plain success case: three items on offer, a server that
        // accepts and a full member. Tests override just what they vary.
        gifting->offer = Testing::ThreeItems();
        gifting->answer = true;
        Membership(TeamsMembershipStatus::Member);
        // The flow shares these objects with the fixture, so a test can still change the offer,
        // the answer or the membership after this point.
        flow = std::make_shared<TeamsGiftingFlowController>(gifting, timeSkip, teams, controller, blocks,
                                                            clock, save, flows);
    }

    // An empty option means no team at all, a null pointer. A status gives a team in which the
    // player has that status, so a pending join still has a team object.
    void Membership(Tarnwick::Common::Option<TeamsMembershipStatus> status) {
        teams->currentTeam = status.Match(
            [](TeamsMembershipStatus s) {
                return std::make_shared<Team>("g1", "ABC123", "Foxes", true, 0, "", TeamsTagList{}, 2, 30, s);
            },
            [] { return std::shared_ptr<Team>(); });
    }
    // A path that is not found and an object that is inactive, itself or through a parent, both
    // count as not shown.
    [[nodiscard]] static bool Shown(const std::string& path) {
        const auto* object = Platform::Ui::UiPath::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Runs until `path` is up and past its entrance.
    void WaitFor(const std::string& path) {
        // Being active is not enough for a click, so 30 more frames carry the screen past its
        // entrance.
        RunUntil([&] { return Shown(path); }, 300);
        RunFrames(30);
    }
    // A task that failed or never ended is recorded as a test failure and then reads as None.
    // Reading its result is skipped, so a caller that expects None still fails through the check
    // here.
    Result Finish(const Task<Result>& running) {
        RunUntil([&] { return running.IsCompleted(); }, 300);
        EXPECT_TRUE(running.IsCompletedSuccessfully());
        return running.IsCompletedSuccessfully() ? running.Result() : Result::None;
    }
    // A missing save section at either level reads as not seen, which is how a fresh save begins.
    [[nodiscard]] bool TutorialSeen() {
        const auto teamsSave = save->GetReadOnlySave()->TeamsSave().GetOrElse(nullptr);
        const auto giftingSave = teamsSave ? teamsSave->GiftingSave().GetOrElse(nullptr) : nullptr;
        return giftingSave && giftingSave->HasSeenRequestPopupTutorial();
    }
    // Opens the popup, answers a tutorial that comes, chooses the first item (or closes) and ends.
    Result Run(bool choose) {
        const auto running = flow->ShowTeamsGiftingPopup({});
        WaitFor(Popup);
        // `started` keeps its entries after a flow has ended, so the second condition is what
        // tells a running tutorial from an earlier one. Ending it comes before the clicks, and two
        // frames let the popup go on.
        if (!flows->started.empty() && flows->IsRunningFlow()) {
            flows->End();
            RunFrames(2);
        }
        // The item must be chosen before the request button is pressed.
        if (choose) {
            EXPECT_TRUE(ClickPath(Popup + "/Content/Items/FirstItemToggle"));
            EXPECT_TRUE(ClickPath(Popup + "/Content/RequestButtonUIGroup/RequestButton"));
        } else {
            EXPECT_TRUE(ClickPath(Popup + "/Content/CloseButton"));
        }
        return Finish(running);
    }

    std::shared_ptr<Quillmoor::Testing::FakeGifting> gifting =
        std::make_shared<Quillmoor::Testing::FakeGifting>();
    std::shared_ptr<Testing::FakeTimeSkip> timeSkip = std::make_shared<Testing::FakeTimeSkip>();
    std::shared_ptr<Quillmoor::Testing::FakeTeams> teams = std::make_shared<Quillmoor::Testing::FakeTeams>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Testing::FakeScriptedFlows> flows = std::make_shared<Testing::FakeScriptedFlows>();
    std::shared_ptr<TeamsGiftingFlowController> flow;
};

// A missing team and a pending join both lead to the teaser, and either button gives the same
// result.
TEST_F(TeamsGiftingFlowControllerTest, OutsideATeamTheTeaserShowsAndCountsHoweverItCloses) {
    struct Case {
        const char* name;
        Tarnwick::Common::Option<TeamsMembershipStatus> status;
        std::string button;
    };
    for (const Case& test :
         std::vector<Case>{{"no team, close", {}, "CloseButton"},
                           {"no team, show teams", {}, "ShowTeamsButton"},
                           {"join pending", TeamsMembershipStatus::Candidate, "CloseButton"}}) {
        SCOPED_TRACE(test.name);
        Membership(test.status);
        const auto running = flow->ShowTeamsGiftingPopup({});
        WaitFor(Teaser);
        // Read while the teaser is still open, because the block is gone once the flow has
        // finished, as the zero count below shows.
        const auto held = blocks->HeldLabels();
        EXPECT_NE(std::find_if(held.begin(), held.end(),
                               [](const std::string& label) {
                                   return label.find("ShowTeamsGiftingPopup") != std::string::npos;
                               }),
                  held.end())
            << "the flow's own block, under the open teaser";
        // Stops the test on a missed click; the teaser would otherwise stay open and the flow
        // would not finish.
        ASSERT_TRUE(ClickPath(Teaser + "/Content/" + test.button));
        EXPECT_EQ(Finish(running), Result::HasShownTeaser);
        EXPECT_EQ(blocks->HeldCount(), 0U);
        EXPECT_FALSE(Shown(Popup));
        // Gives the closed teaser a few frames before the next case looks for the same path.
        RunFrames(5);
    }
    // Checked after all three cases: the cooldown is not read for a player outside a team.
    EXPECT_EQ(timeSkip->reads, 0);
}

TEST_F(TeamsGiftingFlowControllerTest, WithoutAnOfferNothingShowsAndTheFlowAnswersNone) {
    gifting->offer = {};
    const auto running = flow->ShowTeamsGiftingPopup({});
    EXPECT_EQ(Finish(running), Result::None);
    // The extra frames would reveal a popup that opens late, after the flow has already answered.
    RunFrames(10);
    EXPECT_FALSE(Shown(Popup));
    // None is also the answer to a plain close, so the single logged exception is what marks this
    // ending as a failure.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "Unable to show gifting request popup: Failed to get recommended items."),
              1);
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(TeamsGiftingFlowControllerTest, TheAnswerTellsWhetherTheTeamWasReallyAsked) {
    struct Case {
        const char* name;
        bool choose;
        bool serverAccepts;
        Result expected;
        int asks;
    };
    // Closing and a refused ask both answer None; the number of asks, 0 against 1, tells them
    // apart.
    for (const Case& test : std::vector<Case>{{"closed", false, true, Result::None, 0},
                                              {"asked", true, true, Result::HasRequestedHelp, 1},
                                              {"asked, refused", true, false, Result::None, 1}}) {
        SCOPED_TRACE(test.name);
        // The gifting double is shared by the three cases, so its counter has to start again for
        // each.
        gifting->asks = 0;
        gifting->answer = test.serverAccepts;
        EXPECT_EQ(Run(test.choose), test.expected);
        EXPECT_EQ(gifting->asks, test.asks);
        EXPECT_EQ(blocks->HeldCount(), 0U);
        RunFrames(5);
    }
    // The list of taken labels still names blocks that have been released, which lets this look
    // back after the held count has dropped to zero.
    const auto& taken = blocks->TakenLabels();
    EXPECT_NE(std::find_if(taken.begin(), taken.end(),
                           [](const std::string& label) {
                               return label.find("RequestPopupFlow") != std::string::npos;
                           }),
              taken.end())
        << "the ask runs under its own block";
}

TEST_F(TeamsGiftingFlowControllerTest, TheFirstPopupOfASaveRunsItsTutorialOnceItIsUp) {
    const auto running = flow->ShowTeamsGiftingPopup({});
    // Waits for the tutorial itself and not for the popup, so the next check proves the popup was
    // already up when the tutorial began.
    RunUntil([&] { return !flows->started.empty(); }, 300);
    EXPECT_TRUE(Shown(Popup)) << "the tutorial runs over the open popup";
    EXPECT_EQ(flows->started, (std::vector<std::string>{"Teams/Yarn/Teams TeamGifting"}));
    // Must be read before the tutorial is ended: the mark is set by the ending, not by the start.
    EXPECT_FALSE(TutorialSeen()) << "not before the tutorial has ended";
    flows->End();
    RunFrames(2);
    EXPECT_TRUE(TutorialSeen());
    RunFrames(30);
    ASSERT_TRUE(ClickPath(Popup + "/Content/CloseButton"));
    EXPECT_EQ(Finish(running), Result::None);
    RunFrames(5);

    // The same save is used again. `started` is not empty here but no flow is running, so Run goes
    // straight to the close button.
    EXPECT_EQ(Run(false), Result::None);
    EXPECT_EQ(flows->started.size(), 1U) << "later popups have no tutorial";
}

TEST_F(TeamsGiftingFlowControllerTest, ATutorialCutShortShowsAgainAndLeavesThePopupUsable) {
    const auto running = flow->ShowTeamsGiftingPopup({});
    RunUntil([&] { return !flows->started.empty(); }, 300);
    // A cancelled tutorial leaves the mark unset, unlike End, which leads to it being saved.
    flows->Cancel();
    RunFrames(30);
    EXPECT_FALSE(TutorialSeen());
    // Choosing an item and asking after the cancel shows that the popup still takes input and that
    // its flow still finishes.
    ASSERT_TRUE(ClickPath(Popup + "/Content/Items/SecondItemToggle"));
    ASSERT_TRUE(ClickPath(Popup + "/Content/RequestButtonUIGroup/RequestButton"));
    EXPECT_EQ(Finish(running), Result::HasRequestedHelp);
    RunFrames(5);

    (void)Run(false);
    // The first start was cancelled and the second was ended inside Run, so there are two starts
    // and the mark is now set.
    EXPECT_EQ(flows->started.size(), 2U);
    EXPECT_TRUE(TutorialSeen());
}

TEST_F(TeamsGiftingFlowControllerTest, TheCooldownIsReadOnceAtOpeningAndItsSkipsGoToTheCooldown) {
    // The cooldown is set before opening, since the popup reads it then. The end is two hours
    // after the test clock's own time.
    timeSkip->cooldownEnd = clock->CurrentUtc() + Platform::TimeSpan::FromHours(2);
    timeSkip->adReady = true;
    // Both skips will be declined, so the timer has to stay visible after the clicks.
    timeSkip->skipAnswer = false;
    const auto running = flow->ShowTeamsGiftingPopup({});
    WaitFor(Popup);
    // The save is new, so a tutorial is running over the popup and has to end before the buttons
    // are used.
    flows->End();
    RunFrames(30);
    // The count after opening is the baseline: the same 3 is expected once both skips have been
    // tried.
    EXPECT_EQ(timeSkip->reads, 3);
    EXPECT_TRUE(Shown(Popup + "/Content/CooldownTimerUIGroup"));
    ASSERT_TRUE(ClickPath(Popup + "/Content/Skips/CooldownSkipWithAdUIGroup/CooldownSkipWithAdsButton"));
    ASSERT_TRUE(ClickPath(Popup + "/Content/Skips/CooldownSkipWithGemsUIGroup/CooldownSkipWithGemsButton"));
    RunFrames(2);
    // Each click reaches its own skip exactly once, so the ad button and the gem button are not
    // crossed.
    EXPECT_EQ(timeSkip->adSkips, 1);
    EXPECT_EQ(timeSkip->gemSkips, 1);
    EXPECT_TRUE(Shown(Popup + "/Content/CooldownTimerUIGroup")) << "both skips declined";
    EXPECT_EQ(timeSkip->reads, 3) << "nothing read again";
    ASSERT_TRUE(ClickPath(Popup + "/Content/CloseButton"));
    EXPECT_EQ(Finish(running), Result::None);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
