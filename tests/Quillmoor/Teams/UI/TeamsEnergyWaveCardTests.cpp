// The energy wave card: its state at a time, the catch-up steps since the player last looked, the swaps of
// fold and buttons, the refreshes at the wave's deadlines, and taps while it works.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/NullAudioBackend.h"
#include "Platform/Di/Container.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Quillmoor/Audio/AudioClipCatalog.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveDescriptionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplePresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplesPresenter.h"
#include "Quillmoor/UI/Common/Layout/ContentOffsetView.h"
#include "Quillmoor/UI/Common/Layout/UIGroupInteractabilityBlocker.h"
#include "TeamsEnergyWaveCardTestSupport.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Platform::TimeSpan;
using State = TeamsEnergyWaveCardState;
using Testing::CardMember;

// The tests wait on Blocked: the card holds an interactability block on its canvas group while it
// animates, and being free of blocks means that it has come to rest. Times are given relative to
// T0, which is also the clock's time when a test starts.
class TeamsEnergyWaveCardTest : public Testing::EnergyWaveCardFixture {
protected:
    static Platform::DateTime At(double seconds) { return T0() + TimeSpan::FromSeconds(seconds); }
    // Matches the whole recorded call; the tests use the size of the result as a call count.
    [[nodiscard]] std::vector<std::string> Calls(const std::string& what) const {
        std::vector<std::string> found;
        std::copy_if(controller->calls.begin(), controller->calls.end(), std::back_inserter(found),
                     [&](const std::string& call) { return call == what; });
        return found;
    }
    [[nodiscard]] bool Blocked() const {
        return Tarnwick::UI::Common::UIGroupInteractabilityBlocker::BlockCount(*card->CanvasGroup) > 0;
    }
    [[nodiscard]] float SliderValue() const { return card->ProgressSlider->Value(); }
    // 0 is the buttons' place on the card, 1 is fully slid out.
    [[nodiscard]] float ButtonOffset() const { return card->ButtonContainerOffsetView->NormalizedOffset; }
    // Runs until the card takes taps again.
    void RunUntilIdle(double maxSeconds = 10) {
        // The limit is counted in frame time, so an animation that never ends fails the check
        // below instead of hanging the run.
        for (double waited = 0; Blocked() && waited < maxSeconds; waited += kFrameMs / 1000) {
            RunFrame();
        }
        // A fatal failure here leaves this helper only; the calling test goes on to its own
        // checks.
        ASSERT_FALSE(Blocked()) << "the card is still busy";
    }
};

struct StateCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    double startAfter;  // seconds after "now" the wave starts; negative: in the past
    std::vector<CardMember> members;
    State expected;
    // Seconds after the wave's start the timer counts to; none: no timer.
    std::optional<int> deadline;
};

class TeamsEnergyWaveCardStateTest : public TeamsEnergyWaveCardTest,
                                     public ::testing::WithParamInterface<StateCase> {};

TEST_P(TeamsEnergyWaveCardStateTest, TheCardStateAndItsTimerAtNow) {
    const StateCase& state = GetParam();
    // Setup isn't needed: both queries take the wave and the time as arguments and can be asked
    // before anything is drawn.
    Init();
    const auto start = At(state.startAfter);
    const auto wave = Wave(start, state.members);
    EXPECT_EQ(card->GetCardState(wave, At(0)), state.expected);
    const auto deadline = card->GetTimerDeadline(wave, At(0));
    // Must be fatal, since the loop below reads state.deadline, which is empty in the rows without
    // a timer.
    ASSERT_EQ(deadline.HasValue(), state.deadline.has_value());
    // Looping over the option runs the body once for a value and not at all without one.
    for (const auto& at : deadline) {
        // For a wave that started 60 seconds ago, 600 gives T0 + 540 s; for one that started 700
        // seconds ago, 900 gives T0 + 200 s.
        EXPECT_EQ(at, start + TimeSpan::FromSeconds(*state.deadline));
    }
}

// A timer counts to 600, the wave's end, or to 900, the end of its rest. At -700 the wave has been
// over for 100 seconds and 200 seconds of rest remain; at -1000 the rest is over as well. Someone
// who isn't a member sees Cooldown even while the wave runs, and an uncollected reward takes
// precedence over the rest.
INSTANTIATE_TEST_SUITE_P(
    States, TeamsEnergyWaveCardStateTest,
    ::testing::Values(
        StateCase{"StartsLater", 30, {{"me", std::nullopt, "Home"}}, State::ReadyToStart, std::nullopt},
        StateCase{"ActiveForTheSittingPlayer",
                  -60,
                  {{"p", 5, "A"}, {"me", std::nullopt, "Home"}},
                  State::Active,
                  600},
        StateCase{"ActiveAfterThePlayersCheer",
                  -60,
                  {{"p", 5, "A"}, {"me", 10, "Home"}},
                  State::ActiveAndContributed,
                  600},
        StateCase{"ActiveWithoutThePlayer", -60, {{"p", 5, "A"}}, State::Cooldown, 900},
        StateCase{"EndedWithTheRewardWaiting",
                  -700,
                  {{"p", 5, "A"}, {"me", 10, "Home"}},
                  State::Collectable,
                  std::nullopt},
        StateCase{"CollectedAndResting", -700, {{"me", 10, "Home", true}}, State::Cooldown, 900},
        StateCase{"CollectedAndRested", -1000, {{"me", 10, "Home", true}}, State::ReadyToStart, std::nullopt},
        StateCase{
            "EndedWithoutACheer", -700, {{"p", 5, "A"}, {"me", std::nullopt, "Home"}}, State::Cooldown, 900}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeamsEnergyWaveCardTest, NoWaveIsReadyToStartWithoutTimerRewardStepsOrRefresh) {
    Init();
    card->Setup();
    RunSeconds(0.1);
    const auto dump = Dump();
    EXPECT_EQ(dump["state"], "ReadyToStart");
    EXPECT_TRUE(dump["timer"].is_null());
    EXPECT_EQ(dump["reward"], "0");
    EXPECT_EQ(dump["buttons"], "cheer");
    EXPECT_EQ(dump["foldout"], 0);
    EXPECT_FALSE(Blocked());
    // An hour on the clock would pass any deadline, and the frames after it give a scheduled
    // refresh the chance to run.
    Advance(3600);
    RunSeconds(0.5);
    EXPECT_TRUE(Calls("refresh").empty());
    EXPECT_EQ(card->GetCardState({}, At(0)), State::ReadyToStart);
}

TEST_F(TeamsEnergyWaveCardTest, WithoutAControllerTheCardOnlyTellsTheDefaultCheerReward) {
    // The null reaches the card as its controller, and Setup must cope with it.
    Init(nullptr);
    card->Setup();
    RunSeconds(0.5);
    EXPECT_EQ(Dump()["single"], "+2");
    // With a controller this running wave, with the player sitting, would be Active; without one
    // the card ignores the wave it is given.
    EXPECT_EQ(card->GetCardState(Wave(At(-5), Cheers(1)), At(0)), State::ReadyToStart);
    EXPECT_FALSE(Blocked());
}

TEST_F(TeamsEnergyWaveCardTest, TheSingleRewardComesFromTheController) {
    controller->singleReward = 3;
    Init();
    card->Setup();
    // Read right after Setup, without a frame: the single reward is set directly, not animated.
    EXPECT_EQ(Dump()["single"], "+3");
}

TEST_F(TeamsEnergyWaveCardTest, ANeverSeenWaveIsDrawnEmptyThenEveryCheerAnimates) {
    // The controller has no seen mark here, so all three cheers count as new.
    controller->wave.SetValue(Wave(At(-60), Cheers(3)));
    Init();
    card->Setup();
    // Drawn as the player never saw it: ready to start, nothing on the slider, the handle invisible.
    EXPECT_EQ(card->ActiveCardState(), State::ReadyToStart);
    EXPECT_EQ(SliderValue(), 0);
    EXPECT_EQ(card->SliderHandleCanvasGroup->Alpha(), 0);
    EXPECT_TRUE(Blocked());
    RunSeconds(0.5);
    // Half a second is one whole step here, so the first of the three cheers has just landed.
    EXPECT_NEAR(SliderValue(), 1, 0.1);
    EXPECT_GT(card->SliderHandleCanvasGroup->Alpha(), 0.95F);
    RunUntilIdle();
    const auto dump = Dump();
    EXPECT_EQ(dump["state"], "Active");
    EXPECT_EQ(dump["foldout"], 1);
    EXPECT_EQ(dump["slider"]["value"], 3);
    // Two for each of the three cheers.
    EXPECT_EQ(dump["reward"], "6");
    EXPECT_EQ(dump["name"], "Town2");
    EXPECT_EQ(dump["buttons"], "cheer");
    // The latest cheer comes first, and places without a person are null.
    EXPECT_EQ(dump["avatars"], Platform::Json::Parse(R"(["Town2","Town1","Town0",null,null])").Value());
    EXPECT_EQ(dump["description"], "Teams/EnergyWave/Active");
}

TEST_F(TeamsEnergyWaveCardTest, ASeenMarkAfterEveryCheerPlaysOnlyTheSwap) {
    controller->wave.SetValue(Wave(At(-60), Cheers(3)));
    // The cheers came at T0 - 59, - 58 and - 57 s, all before this mark, so the slider stands at 3
    // from the start and only the card's state is still to change.
    controller->lastSeen = At(-10);
    Init();
    card->Setup();
    EXPECT_EQ(SliderValue(), 3);
    // The unfold alone: no step and no closing pause.
    RunSeconds(0.35 + 0.05);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(SliderValue(), 3);
    EXPECT_EQ(card->ActiveCardState(), State::Active);
    EXPECT_EQ(card->CardFoldoutValue(), 1);
}

TEST_F(TeamsEnergyWaveCardTest, SevenNewCheersSpeedUpTowardsHalfASecondEach) {
    controller->wave.SetValue(Wave(At(-60), Cheers(7)));
    // The mark is the wave's own start: the wave counts as seen, yet the first cheer, a second
    // later, and the six after it are new.
    controller->lastSeen = At(-60);
    Init();
    card->Setup();
    std::vector<double> expected;
    double end = 0;
    // How far each of the seven steps is along the easing: it begins at 3/7, grows by 1/7 and
    // stays at 1 for the last three.
    for (const double x : {3.0 / 7, 4.0 / 7, 5.0 / 7, 6.0 / 7, 1.0, 1.0, 1.0}) {
        // A step lasts from 0.125 to 0.5 seconds along a cubic curve. The first takes 0.125 +
        // 0.375 * (3/7)^3, about 0.155 s, the fourth about 0.361 s and the last three 0.5 s. The
        // list keeps running totals, that is, the time at which each step ends.
        end += 0.125 + (0.5 - 0.125) * Platform::Tween::EaseEvaluate(Platform::Tween::Ease::InCubic,
                                                                     static_cast<float>(x), 1);
        expected.push_back(end);
    }
    // When the slider first reaches each notch.
    std::vector<double> reached;
    double elapsed = 0;
    while (reached.size() < expected.size() && elapsed < 5) {
        RunFrame();
        elapsed += kFrameMs / 1000;
        // A loop and not an if, so that two notches passed within one frame are both recorded. The
        // small tolerance absorbs float rounding just below a notch.
        while (reached.size() < expected.size() &&
               SliderValue() >= static_cast<float>(reached.size() + 1) - 1e-3F) {
            reached.push_back(elapsed);
        }
    }
    // The loop above also ends after five seconds, and the comparison below would then read past
    // the end of reached.
    ASSERT_EQ(reached.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The slider is sampled once a frame, so a notch is noticed slightly after it is reached.
        EXPECT_NEAR(reached[i], expected[i], 0.02) << "step " << i + 1;
    }
    RunUntilIdle();
    EXPECT_EQ(Dump()["extra"], "+3");
}

TEST_F(TeamsEnergyWaveCardTest, EveryStateUpdateMovesTheSeenMarkOn) {
    controller->wave.SetValue(Wave(At(-60), Cheers(2)));
    Init();
    card->Setup();
    EXPECT_EQ(Calls("seen").size(), 1U);
    // The fallback is a default date, so a mark that was never set fails the comparison.
    EXPECT_EQ(controller->lastSeen.GetOrElse(Platform::DateTime()), At(0));
    RunUntilIdle();
    Advance(20);
    // The new wave is in place before the tap, so the card finds it after its cheer call. The
    // player's cheer at second 79 is T0 + 19 s, between the first mark at T0 and the second at T0
    // + 20 s, which makes it the one new cheer.
    controller->wave.SetValue(Wave(At(-60), {{"p0", 1, "Town0"}, {"p1", 2, "Town1"}, {"me", 79, "Home"}}));
    ASSERT_TRUE(ClickPath("Canvas/EnergyWaveCard/ButtonContainer/Content/CheerButton"));
    RunUntilIdle();
    EXPECT_EQ(Calls("cheer").size(), 1U);
    EXPECT_EQ(Calls("seen").size(), 2U);
    EXPECT_EQ(controller->lastSeen.GetOrElse(Platform::DateTime()), At(20));
    // Only the player's own cheer was new.
    EXPECT_EQ(Dump()["slider"]["value"], 3);
}

TEST_F(TeamsEnergyWaveCardTest, ReadyToStartToCollectableSwapsTheCheerButtonForCollect) {
    // The player cheered a wave that ended while the card was not looked at.
    controller->wave.SetValue(Wave(At(-700), {{"p0", 1, "Town0"}, {"me", 2, "Home"}}));
    // No seen mark is set, so the card is first drawn as ready to start and has to travel from
    // there to Collectable.
    Init();
    card->Setup();
    float furthest = 0;
    bool cheerWhileOut = false;
    // At least two frames run even if the block isn't up yet, and 300 is the limit if it never
    // clears.
    for (int frame = 0; frame < 300 && (frame < 2 || Blocked()); ++frame) {
        RunFrame();
        furthest = std::max(furthest, ButtonOffset());
        // The cheer button must still be active with the buttons fully out; a swap made any
        // earlier would happen in view.
        cheerWhileOut =
            cheerWhileOut || (ButtonOffset() > 0.99F && card->CheerButton->GetGameObject().ActiveSelf());
    }
    EXPECT_TRUE(cheerWhileOut) << "the cheer button slides out first";
    EXPECT_GT(furthest, 0.99F);
    const auto dump = Dump();
    EXPECT_EQ(dump["state"], "Collectable");
    EXPECT_EQ(dump["buttons"], "collect");
    EXPECT_EQ(dump["foldout"], 0);
    EXPECT_TRUE(dump["timer"].is_null());
}

TEST_F(TeamsEnergyWaveCardTest, CheeringTheRunningWaveSlidesTheButtonsOutForGood) {
    controller->wave.SetValue(Wave(At(-60), Cheers(2)));
    // Both cheers are older than this mark, so the card comes to rest in Active without stepping
    // through them.
    controller->lastSeen = At(-1);
    Init();
    card->Setup();
    RunUntilIdle();
    ASSERT_EQ(card->ActiveCardState(), State::Active);
    controller->wave.SetValue(Wave(At(-60), {{"p0", 1, "Town0"}, {"p1", 2, "Town1"}, {"me", 60, "Home"}}));
    ASSERT_TRUE(ClickPath("Canvas/EnergyWaveCard/ButtonContainer/Content/CheerButton"));
    RunUntilIdle();
    const auto dump = Dump();
    EXPECT_EQ(dump["state"], "ActiveAndContributed");
    EXPECT_TRUE(dump["buttons"].is_null());
    // No button is offered in this state, so the container stays out instead of sliding back with
    // another one.
    EXPECT_EQ(ButtonOffset(), 1);
    EXPECT_EQ(dump["foldout"], 1);
    EXPECT_EQ(dump["description"], "Teams/EnergyWave/ActiveAndContributed");
    // Three cheers at two each, the player's own included.
    EXPECT_EQ(dump["reward"], "6");
}

TEST_F(TeamsEnergyWaveCardTest, AtTheWavesEndTheCardRefreshesFoldsAndOffersTheCollect) {
    controller->wave.SetValue(Wave(At(-60), {{"p0", 1, "Town0"}, {"me", 2, "Home"}}));
    controller->lastSeen = At(-1);
    Init();
    card->Setup();
    RunUntilIdle();
    ASSERT_EQ(card->ActiveCardState(), State::ActiveAndContributed);
    ASSERT_FALSE(Dump()["timer"].is_null());
    // The wave began at T0 - 60 s and ends at T0 + 540 s, so this stops one second short and no
    // refresh may come.
    Advance(539);
    RunSeconds(0.2);
    EXPECT_TRUE(Calls("refresh").empty());
    // Now T0 + 541 s, just past the end; a single frame has to be enough for the refresh.
    Advance(2);
    RunFrame();
    EXPECT_EQ(Calls("refresh").size(), 1U);
    RunUntilIdle();
    const auto dump = Dump();
    EXPECT_EQ(dump["state"], "Collectable");
    EXPECT_EQ(dump["foldout"], 0);
    EXPECT_EQ(dump["buttons"], "collect");
    EXPECT_TRUE(dump["timer"].is_null());
}

TEST_F(TeamsEnergyWaveCardTest, AfterTheCooldownTheCardRefreshesToReadyToStart) {
    controller->wave.SetValue(Wave(At(-700), {{"me", 2, "Home", true}}));
    controller->lastSeen = At(-1);
    Init();
    card->Setup();
    RunUntilIdle();
    ASSERT_EQ(card->ActiveCardState(), State::Cooldown);
    EXPECT_TRUE(Dump()["buttons"].is_null());
    // The rest ends at -700 + 900 = T0 + 200 s, so this is one second past it.
    Advance(201);
    RunFrame();
    EXPECT_EQ(Calls("refresh").size(), 1U);
    RunUntilIdle();
    EXPECT_EQ(Dump()["state"], "ReadyToStart");
    EXPECT_EQ(Dump()["buttons"], "cheer");
    // The buttons were out during the rest and must have slid back to their place.
    EXPECT_EQ(ButtonOffset(), 0);
}

TEST_F(TeamsEnergyWaveCardTest, ThePlayersNewWaveAnimatesTheOwnCheerUnfoldsAndCountsDown) {
    Init();
    card->Setup();
    RunUntilIdle();
    Advance(5);
    // The wave starts now and the player's cheer falls on its very start, later than the seen mark
    // that Setup left at T0.
    controller->wave.SetValue(Wave(At(5), {{"me", 0, "Ashford"}, {"p0", std::nullopt, "Town0"}}));
    ASSERT_TRUE(ClickPath("Canvas/EnergyWaveCard/ButtonContainer/Content/CheerButton"));
    // The new wave is drawn from zero, then the one cheer steps in.
    EXPECT_LT(SliderValue(), 0.1F);
    RunUntilIdle();
    const auto dump = Dump();
    EXPECT_EQ(dump["state"], "ActiveAndContributed");
    EXPECT_EQ(dump["foldout"], 1);
    EXPECT_TRUE(dump["buttons"].is_null());
    EXPECT_FALSE(dump["timer"].is_null());
    EXPECT_EQ(dump["slider"]["value"], 1);
    // The player's cheer is the wave's first, so the text says that they started it; after cheers
    // by others the card shows the contributed text instead.
    EXPECT_EQ(dump["description"], "Teams/EnergyWave/ActiveAndStarted");
    // The text is filled with the member's town name, not with the id.
    EXPECT_EQ(card->DescriptionPresenter->DescriptionParams->GetParameterValue("PLAYER"), "Ashford");
    EXPECT_EQ(dump["name"], "Ashford");
}

TEST_F(TeamsEnergyWaveCardTest, TapsWhileTheCardAnimatesAreIgnored) {
    controller->wave.SetValue(Wave(At(-60), Cheers(4)));
    Init();
    card->Setup();
    RunSeconds(0.3);
    // Makes sure that the tap below really falls within the animation.
    ASSERT_TRUE(Blocked());
    // Tapped by screen position, as a finger would, so the block has to stop it on the way to the
    // button.
    Tap(ScreenCenter(*card->CheerButton->GetRectTransform()));
    RunUntilIdle();
    // Checked after the animation, so a tap that was kept back and delivered late would be caught
    // too.
    EXPECT_TRUE(Calls("cheer").empty());
    // Once it is done the same tap counts.
    Tap(ScreenCenter(*card->CheerButton->GetRectTransform()));
    RunUntilIdle();
    EXPECT_EQ(Calls("cheer").size(), 1U);
}

TEST_F(TeamsEnergyWaveCardTest, CancellingTheTokenCompletesTheCatchUpAtOnce) {
    // The fixture's Init passes an empty token, so this test calls the card's own Init with a
    // source that it can cancel.
    Platform::Async::CancellationTokenSource screen;
    controller->wave.SetValue(Wave(At(-60), Cheers(5)));
    card->Init(controller, clock, std::string("me"), screen.Token(), nullptr);
    card->Setup();
    RunSeconds(0.2);
    screen.Cancel();
    RunFrame();
    EXPECT_FALSE(Blocked());
    const auto dump = Dump();
    // Cancelling jumps to the final values and doesn't stop midway: five cheers, and a reward of
    // five times two.
    EXPECT_EQ(dump["slider"]["value"], 5);
    EXPECT_EQ(dump["reward"], "10");
    EXPECT_EQ(dump["state"], "Active");
    // Nothing is scheduled on a cancelled token.
    Advance(700);
    RunSeconds(0.2);
    EXPECT_TRUE(Calls("refresh").empty());
}

TEST_F(TeamsEnergyWaveCardTest, ASmallTeamNeverScrollsTheSliderWindowOrTheRow) {
    // Three who cheered and the sitting player: four members fit into the slider's range of 0 to
    // 7.
    controller->wave.SetValue(Wave(At(-60), Cheers(3)));
    Init();
    card->Setup();
    bool moved = false;
    for (int frame = 0; frame < 400 && (frame < 2 || Blocked()); ++frame) {
        RunFrame();
        // Sampled after each frame, because a scroll that moved and came back wouldn't show at the
        // end.
        moved =
            moved || card->ProgressSlider->MinValue() != 0 || card->PeoplesPresenter->NormalizedOffset != 0;
    }
    EXPECT_FALSE(moved);
    EXPECT_EQ(card->ProgressSlider->MaxValue(), 7);
    EXPECT_EQ(Dump()["available"], Platform::Json::Parse("[0,1,2,3,4]").Value());
}

TEST_F(TeamsEnergyWaveCardTest, ABigTeamScrollsTheWindowOnceTheHandleFreezes) {
    // Nine who cheered plus "me", s1 and s2 sitting, twelve in all.
    controller->wave.SetValue(Wave(At(-60), Cheers(9, 3)));
    Init();
    card->Setup();
    RunUntilIdle();
    // Nine cheers among twelve: the handle stopped at notch six and the window moved on by three.
    EXPECT_EQ(card->ProgressSlider->MinValue(), 3);
    // The window keeps its width of seven as it moves, from 0 to 7 on to 3 to 10.
    EXPECT_EQ(card->ProgressSlider->MaxValue(), 10);
    EXPECT_EQ(SliderValue(), 9);
    EXPECT_EQ(card->PeoplesPresenter->NormalizedOffset, 0);
    // The person at the handle cheered last, and everyone up to it cheers.
    EXPECT_EQ(Dump()["cheering"], Platform::Json::Parse("[0,1,2,3,4,5,6]").Value());
}

TEST_F(TeamsEnergyWaveCardTest, WhenEveryMemberCheeredTheLatestPortraitIsShown) {
    controller->wave.SetValue(Wave(At(-60), {{"p0", 1, "A"}, {"p1", 2, "B"}}));
    controller->lastSeen = At(-1);
    Init();
    card->Setup();
    // With nobody left sitting the first place is empty and the latest cheer, B, stands second
    // with A after it. No frame has run, so this is how the card is drawn at rest.
    EXPECT_EQ(Dump()["avatars"], Platform::Json::Parse(R"([null,"B","A",null,null])").Value());
}

TEST_F(TeamsEnergyWaveCardTest, TheCardIsALayoutElementOfItsFoldedOrUnfoldedHeight) {
    // Works without Init or Setup: the height depends on the fold value alone.
    card->SetCardFoldoutValue(0.5F);
    // 216 is the folded and 437 the unfolded height, so halfway is 216 + 110.5 = 326.5, the figure
    // that the layout query below must return as well.
    EXPECT_FLOAT_EQ(card->PreferredHeight(), 216 + (437 - 216) * 0.5F);
    EXPECT_FLOAT_EQ(Platform::Ui::LayoutUtility::GetPreferredHeight(*card->GetRectTransform()), 326.5F);
    EXPECT_EQ(card->LayoutPriority(), 1);
    EXPECT_EQ(card->PreferredWidth(), -1);
    EXPECT_FLOAT_EQ(card->EnergyWaveProgressContent->Alpha(), 0.5F);
}

TEST_F(TeamsEnergyWaveCardTest, AStepFromACardDrawnAtRestAnimatesThePersonAtTheHandle) {
    // Nine of ten members had cheered when the player last looked: the row rests shifted in place.
    controller->wave.SetValue(Wave(At(-60), Cheers(10, 0)));
    // Falls between the ninth cheer at second 9 and the tenth at second 10, so exactly one cheer
    // is left to animate.
    controller->lastSeen = At(-60) + TimeSpan::FromSeconds(9.5);
    Init();
    card->Setup();
    // Read before any frame runs: the shifted row must come from drawing the card at rest, not
    // from an animation.
    ASSERT_EQ(card->PeoplesPresenter->NormalizedOffset, 1);
    ASSERT_EQ(Dump()["cheering"], Platform::Json::Parse("[0,1,2,3,4,5]").Value());
    RunUntilIdle();
    // The last cheer fills the slider; the person standing at its end cheers, nobody beyond it.
    EXPECT_EQ(SliderValue(), 10);
    EXPECT_EQ(Dump()["cheering"], Platform::Json::Parse("[0,1,2,3,4,5,6]").Value());
}

// The audio service as far as the card sees it: one mixer whose effects group the settings can silence.
class MixerOnlyAudio final : public Audio::IAudioController {
public:
    // Exposes the SFX group's volume under the name that MuteSFX sets. The mixer is declared
    // further down but has its initializer, so it exists before this body runs.
    MixerOnlyAudio() { mixer->ExposeVolume("SFXVolume", "SFX"); }
    void PlaySound(Gameplay::SoundDefinitions::SoundType, float) override {}
    // Muting turns the group down to -80 dB and stops nothing, so a sound still starts and can be
    // inspected.
    void MuteSFX(bool isMuted) override { mixer->SetFloat("SFXVolume", isMuted ? -80.0F : 0.0F); }
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override { return false; }
    void MuteMusic(bool) override {}
    [[nodiscard]] std::shared_ptr<Platform::Audio::AudioMixerGroup> EffectsGroup() const override {
        return mixer->FindGroup("SFX");
    }

    std::shared_ptr<Platform::Audio::AudioMixer> mixer =
        Platform::Audio::AudioMixer::Create("AudioMixer", {"Music", "SFX"});
};

TEST_F(TeamsEnergyWaveCardTest, ACheerSoundsThroughTheEffectsChannelSoTheEffectsMuteSilencesIt) {
    auto backend = std::make_shared<Platform::Audio::NullAudioBackend>();
    // The backend is shared by the whole process, which is why the test closes the audio system at
    // its end.
    Platform::Audio::AudioSystem::SetBackend(backend);
    const auto clips = Audio::AudioClipCatalog::Parse(
        R"({"clips": {"EnergyWaveCheer": {"waveform": "triangle", "frequency": 660, "duration": 0.1}}})");
    // Runs up to and including the visible count, because the row holds one person more than it
    // shows.
    for (int i = 0; i <= card->PeoplesPresenter->VisiblePeopleCount(); ++i) {
        card->PeoplesPresenter->People(i)->CheerSound->SetClip(clips.clips.at("EnergyWaveCheer"));
    }
    auto audio = std::make_shared<MixerOnlyAudio>();
    auto container = Platform::Di::Container::Create();
    container->BindInstance<Audio::IAudioController>(audio);
    // The other tests pass no container; here the card needs one to reach the audio controller and
    // its effects group.
    card->Init(controller, clock, std::string("me"), {}, container);
    // Muted before the cheer, because the backend notes the group's volume at the moment a sound
    // starts.
    audio->MuteSFX(true);

    card->PeoplesPresenter->TweenCheerAnimation(0, 0.4F);

    // The muted cheer still starts once; its silence comes from the group volume checked below.
    // The assert also guards back() against an empty list.
    ASSERT_EQ(backend->Starts().size(), 1U);
    EXPECT_EQ(backend->Starts().back().group, "SFX");
    EXPECT_EQ(backend->Starts().back().groupVolumeDb, -80.0F);
    Platform::Audio::AudioSystem::Close();
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
