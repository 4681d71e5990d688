/*
 * Checks three parts of the navigation bar: the events button, the teams button and the social
 * fold-out. The fixtures first place fakes in members of the shared bar fixture, then Inject hands
 * them over, the bar is set to its board look and LayOut places it. A test that wants a service
 * absent or configured differently therefore changes the member before that sequence runs. After
 * it, signals, clicks, observable values and frames drive the presenters, and the results are
 * mostly read from scene objects found by path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/SoundDefinitions.h"
#include "Quillmoor/UI/EventButtonPresenter.h"
#include "Quillmoor/UI/NavigationBarTestSupport.h"
#include "Quillmoor/UI/SocialFoldoutPresenter.h"
#include "Quillmoor/UI/TeamsButtonPresenter.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using State = NavigationBarButtonsState;

// Paths from the canvas down. The tests append child names to them, such as "/Locked" or
// "/NewThings".
const std::string kEvents = "Canvas/NavigationBar/EventButton";
const std::string kToggle = "Canvas/NavigationBar/SocialFoldout/FoldoutButton";
const std::string kTeams = "Canvas/NavigationBar/SocialFoldout/Tray/TeamsButton";

// Tells only whether the lookup finds the object. A hidden object and a path that matches nothing
// both give false, so a mistyped path also passes an EXPECT_FALSE.
[[nodiscard]] bool Active(const std::string& path) {
    return GameObject::Find(path) != nullptr;
}

[[nodiscard]] std::string TextAt(const std::string& path) {
    auto* object = GameObject::Find(path);
    // The marker text turns an object that cannot be found into a readable mismatch. An object
    // that is found must have a Text component, as the result of GetComponent is used unchecked.
    return object != nullptr ? object->GetComponent<Platform::Ui::Text>()->GetText() : "<absent>";
}

// --- Events button ---------------------------------------------------------------------------------

class EventButtonTest : public Testing::NavigationBarFixture {
protected:
    void SetUp() override {
        NavigationBarFixture::SetUp();
        dailyTasks = std::make_shared<Testing::FakeDailyTaskAggregate>();
        dailyTaskController = std::make_shared<Testing::FakeDailyTaskController>();
    }

    // Services must be in their members before this call. Calling it a second time injects the
    // same bar again, which the configuration test uses.
    void OnBoard() {
        Inject();
        bar->UpdateVisuals(false, true, true, true, true, 0, true);
        LayOut();
    }

    // Every signal of this kind counted while the test runs.
    template <class Signal>
    std::shared_ptr<std::vector<Signal>> Record() {
        // Shared between the handler and the caller, so the returned list keeps growing with each
        // signal fired afterwards.
        auto heard = std::make_shared<std::vector<Signal>>();
        subscriptions.push_back(Bus().Subscribe<Signal>([heard](const Signal& s) { heard->push_back(s); }));
        return heard;
    }

    // Keeps the handles for the length of the test, beyond the Record call that made them.
    std::vector<Platform::Subscription> subscriptions;
};

TEST_F(EventButtonTest, WithoutAConfigurationTheLockReadsThirteen) {
    OnBoard();
    EXPECT_EQ(TextAt(kEvents + "/Locked/UnlockLevelText"), "13");

    dailyTaskConfig = std::make_shared<Gameplay::Tasks::DailyTasks::DailyTaskConfig>();
    dailyTaskConfig->UnlockLevel = 9;
    // The second round injects from a fresh container, so the configuration set above is picked up
    // and 9 replaces the fallback of 13.
    container = Platform::Di::Container::Create();
    OnBoard();
    EXPECT_EQ(TextAt(kEvents + "/Locked/UnlockLevelText"), "9");
}

TEST_F(EventButtonTest, WithoutTheDailyTasksTheButtonShowsLockedAndAClickDoesNothing) {
    dailyTasks = nullptr;
    OnBoard();

    EXPECT_TRUE(Active(kEvents + "/Locked"));
    ClickPath(kEvents);
    EXPECT_TRUE(uiController->QueuedPopups().empty());
}

TEST_F(EventButtonTest, ReachingTheUnlockLevelStartsTheDailyTasksOnceAndUnlocksTheButton) {
    OnBoard();
    const auto unlocked = Record<Gameplay::Tasks::OnDailyTasksUnlockedSignal>();
    const auto sounds = Record<Gameplay::Signals::PlaySoundSignal>();

    // The level is raised in the aggregate before the signal goes out, so a handler that asks the
    // aggregate sees the same 13 as the signal carries. With no configuration, 13 is exactly the
    // unlock level.
    dailyTasks->level = 13;
    Bus().Fire(PlayerLevel::PlayerLevelUpSignal{13});
    // The main-screen manager refreshes the bar after the unlock; here the test does it.
    bar->UpdateVisuals(false, true, true, true, true, 0, true);

    EXPECT_EQ(dailyTaskController->updates, 1);
    EXPECT_TRUE(Active(kEvents + "/NewThings"));
    EXPECT_EQ(unlocked->size(), 1U);
    ASSERT_EQ(sounds->size(), 1U);
    EXPECT_EQ(sounds->front().SoundType, Gameplay::SoundDefinitions::SoundType::FeatureUnlock);
    EXPECT_FALSE(Active(kEvents + "/Locked"));

    dailyTasks->level = 14;
    Bus().Fire(PlayerLevel::PlayerLevelUpSignal{14});
    // One level further the button is already unlocked, so the start, the unlock signal and the
    // sound all stay at one.
    EXPECT_EQ(dailyTaskController->updates, 1);
    EXPECT_EQ(unlocked->size(), 1U);
    EXPECT_EQ(sounds->size(), 1U);
}

TEST_F(EventButtonTest, AnUnlockedClickQueuesTheEventsScreenAndClearsTheNewContentMarker) {
    // One below the fallback level of 13, so the button starts locked and the signal below makes
    // it cross the limit, which lights the marker.
    dailyTasks->level = 12;
    OnBoard();
    dailyTasks->level = 13;
    Bus().Fire(PlayerLevel::PlayerLevelUpSignal{13});
    bar->UpdateVisuals(false, true, true, true, true, 0, true);
    // The marker must be lit before the click, or its absence afterwards would say nothing about
    // the click.
    ASSERT_TRUE(Active(kEvents + "/NewThings"));

    ClickPath(kEvents);

    // The click only queues the screen; it is the UI controller that shows it later.
    ASSERT_EQ(uiController->QueuedPopups().size(), 1U);
    EXPECT_EQ(uiController->QueuedPopups().front().PopupName, "Events");
    EXPECT_FALSE(Active(kEvents + "/NewThings"));
}

TEST_F(EventButtonTest, TheBadgesShowTheClaimableCountsOfTheirOwnSignal) {
    OnBoard();

    Bus().Fire(Gameplay::Signals::DailyTaskNotificationUpdateSignal(2));
    EXPECT_TRUE(Active(kEvents + "/DailyCount"));
    EXPECT_EQ(TextAt(kEvents + "/DailyCount/Count"), "2");
    EXPECT_FALSE(Active(kEvents + "/EventCount"));

    Bus().Fire(Gameplay::Signals::EventTaskNotificationUpdateSignal(1));
    // A count of zero hides the daily badge and leaves the event badge, set just before, as it is.
    Bus().Fire(Gameplay::Signals::DailyTaskNotificationUpdateSignal(0));
    EXPECT_TRUE(Active(kEvents + "/EventCount"));
    EXPECT_FALSE(Active(kEvents + "/DailyCount"));
}

TEST_F(EventButtonTest, ADestroyedButtonHearsNoMoreSignals) {
    OnBoard();
    // The object goes at once, without a frame. A subscription that outlived it would run its
    // handler on a destroyed presenter, and the level of 13 would make that handler start the
    // daily tasks.
    Platform::Engine::Object::DestroyImmediate(&bar->GetGameObject());

    dailyTasks->level = 13;
    Bus().Fire(PlayerLevel::PlayerLevelUpSignal{13});
    Bus().Fire(Gameplay::Signals::DailyTaskNotificationUpdateSignal(2));

    EXPECT_EQ(dailyTaskController->updates, 0);
}

// --- Teams button ----------------------------------------------------------------------------------

class TeamsButtonTest : public Testing::NavigationBarFixture {
protected:
    void SetUp() override {
        NavigationBarFixture::SetUp();
        teams = std::make_shared<Testing::FakeTeams>();
        // Without a configuration teams unlock at 12, so the tests start with the button just
        // unlocked.
        teams->playerLevel = 12;
        teamsFlow = std::make_shared<Testing::FakeTeamsFlow>();
        teamsNotifications = std::make_shared<Testing::FakeTeamsNotifications>();
    }

    void OnBoard() {
        Inject();
        bar->SetState(State::Merger);
        LayOut();
    }

    // The teams button lies in the fold-out's tray, so the tray has to be open before a click on
    // it. The frames let the opening finish.
    void Open() {
        ClickPath(kToggle);
        RunFrames(30);
    }

    // Returns the names of all lit dots, so a second dot lit by mistake fails the comparison too.
    // The tray may stay closed for this: a closed tray makes its buttons transparent but leaves
    // their objects active.
    [[nodiscard]] static std::vector<std::string> Dots() {
        std::vector<std::string> shown;
        for (const char* dot : {"TimelineNotification", "EnergyWaveNotification", "GiftingNotification"}) {
            if (Active(kTeams + "/" + dot)) {
                shown.emplace_back(dot);
            }
        }
        return shown;
    }
};

TEST_F(TeamsButtonTest, OnlyTheMostUrgentNewsLightsItsDot) {
    OnBoard();
    using Names = std::vector<std::string>;

    teamsNotifications->general.SetValue(true);
    EXPECT_EQ(Dots(), Names{"TimelineNotification"});
    // The general news stays on for the whole test, so gifting outranks it here and the energy
    // wave does below. Gifting and the energy wave are never on together.
    teamsNotifications->gifting.SetValue(true);
    EXPECT_EQ(Dots(), Names{"GiftingNotification"});
    teamsNotifications->gifting.SetValue(false);
    teamsNotifications->energyWave.SetValue(true);
    EXPECT_EQ(Dots(), Names{"EnergyWaveNotification"});
}

TEST_F(TeamsButtonTest, WithoutANotificationControllerNoDotShows) {
    teamsNotifications = nullptr;
    OnBoard();
    auto* presenter = GameObject::Find(kTeams)->GetComponent<TeamsButtonPresenter>();

    EXPECT_EQ(presenter->CurrentNotificationState(), TeamsButtonPresenter::NotificationState::None);
    EXPECT_TRUE(Dots().empty());
}

TEST_F(TeamsButtonTest, LockedTeamsShowTheUnlockLevelAndIgnoreAClick) {
    // Below both limits used in the loop, 12 without a configuration and 15 with one.
    teams->playerLevel = 11;
    for (const bool withConfig : {false, true}) {
        SCOPED_TRACE(withConfig ? "configured" : "no configuration");
        if (withConfig) {
            teamsConfig = std::make_shared<Testing::FakeTeamsConfig>();
            // The bar is injected again in the second pass, this time from a container that gets
            // the configuration.
            container = Platform::Di::Container::Create();
        }
        OnBoard();
        Open();

        EXPECT_TRUE(Active(kTeams + "/UnlockLevelIcon"));
        EXPECT_EQ(TextAt(kTeams + "/UnlockLevelIcon/Level"), withConfig ? "15" : "12");
        ClickPath(kTeams);
        EXPECT_TRUE(teamsFlow->highlights.empty());
        // Closes the tray again. Open only clicks the toggle, so on a tray left open the next pass
        // would close it.
        ClickPath(kToggle);
        RunFrames(30);
    }
}

TEST_F(TeamsButtonTest, AnUnlockedClickOpensTheTeamsScreensOnceWithATokenEndingWithTheButton) {
    OnBoard();
    Open();
    EXPECT_FALSE(Active(kTeams + "/UnlockLevelIcon"));

    ClickPath(kTeams);

    // Exactly one entry means the flow was started once. It also has to hold before front() is
    // called on the tokens.
    ASSERT_EQ(teamsFlow->highlights, std::vector<bool>{false});
    EXPECT_FALSE(teamsFlow->tokens.front().IsCancellationRequested());
    Platform::Engine::Object::DestroyImmediate(&bar->GetGameObject());
    // The token belongs to the button's life: destroying the bar cancels whatever the flow still
    // runs.
    EXPECT_TRUE(teamsFlow->tokens.front().IsCancellationRequested());
}

// --- Social fold-out -------------------------------------------------------------------------------

class SocialFoldoutTest : public Testing::NavigationBarFixture {
protected:
    // Injection happens here, so the tests change values inside these fakes; replacing a fake
    // afterwards would not reach the presenters.
    void SetUp() override {
        NavigationBarFixture::SetUp();
        teams = std::make_shared<Testing::FakeTeams>();
        teams->playerLevel = 12;
        teamsNotifications = std::make_shared<Testing::FakeTeamsNotifications>();
        scriptedFlows = std::make_shared<Testing::FakeScriptedFlows>();
        Inject();
        bar->SetState(State::Merger);
        LayOut();
        foldout =
            GameObject::Find("Canvas/NavigationBar/SocialFoldout")->GetComponent<SocialFoldoutPresenter>();
    }

    // Runs frames for this many seconds of the fixture's frame time.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs + 0.5)); }

    // Down and up are sent in separate frames, so the input update sees the press before its
    // release.
    void PressAt(Vector2 position) {
        Platform::Engine::Input::InjectPointerDown(position);
        RunFrame();
        Platform::Engine::Input::InjectPointerUp(position);
        RunFrame();
    }

    SocialFoldoutPresenter* foldout = nullptr;
};

TEST_F(SocialFoldoutTest, TheLayoutFollowsTheFoldOutValue) {
    // Both buttons 150 high.
    foldout->TeamsButtonTransform->SetSizeDelta(Vector2(150, 150));
    foldout->SocialButtonTransform->SetSizeDelta(Vector2(150, 150));
    struct Case {
        float v, socialY, trayTop;
    };
    // A button of 150 takes a step of 155. At 1 the social button stands at -2 - 155 = -157 and
    // the tray top at 2 + 2 * 155 = 312; at 0.5 they are at -2 - 77.5 = -79.5 and 2 + 155 = 157.
    // The teams button does not move.
    for (const Case& c : {Case{0, -2, 2}, Case{0.5F, -79.5F, 157}, Case{1, -157, 312}}) {
        SCOPED_TRACE(c.v);
        // Setting the value by hand and applying it leaves the animation out, so each row tests
        // the layout alone.
        foldout->FoldoutValue = c.v;
        foldout->ApplyLayout();

        EXPECT_FLOAT_EQ(foldout->TeamsButtonTransform->AnchoredPosition().y, -2);
        EXPECT_FLOAT_EQ(foldout->SocialButtonTransform->AnchoredPosition().y, c.socialY);
        EXPECT_FLOAT_EQ(foldout->FoldoutTrayTransform->OffsetMax().y, c.trayTop);
        EXPECT_FLOAT_EQ(foldout->FoldoutTrayBackgroundImage->GetColor().a, c.v);
        EXPECT_FLOAT_EQ(foldout->TeamsButtonUIGroup->Alpha(), c.v);
        EXPECT_FLOAT_EQ(foldout->SocialButtonUIGroup->Alpha(), c.v);
    }
}

TEST_F(SocialFoldoutTest, OpeningTakesItsDurationAndASecondToggleTurnsBackFromWhereItStands) {
    EXPECT_FLOAT_EQ(foldout->FoldoutValue, 0);
    foldout->Toggle();
    RunSeconds(0.15);
    const float midway = foldout->FoldoutValue;
    EXPECT_GT(midway, 0.1F);
    EXPECT_LT(midway, 1.0F);

    foldout->Toggle();
    RunFrame();
    // One frame after turning back the value is a little lower but not 0: the closing starts from
    // the value reached and does not jump to an end.
    EXPECT_LT(foldout->FoldoutValue, midway);
    EXPECT_GT(foldout->FoldoutValue, 0.0F);
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(foldout->FoldoutValue, 0);

    foldout->Toggle();
    RunSeconds(0.25);
    // Still short of 1 after 0.25 s and there after another 0.1 s, which brackets the duration
    // from both sides.
    EXPECT_LT(foldout->FoldoutValue, 1.0F);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(foldout->FoldoutValue, 1);
    EXPECT_EQ(foldout->FoldoutButtonIcon->GetSprite(), foldout->CloseFoldoutIconSprite);
}

TEST_F(SocialFoldoutTest, ATouchOutsideTheTrayClosesItUnlessAScriptedFlowRuns) {
    ClickPath(kToggle);
    RunSeconds(0.4);
    ASSERT_TRUE(foldout->isExpanded);

    scriptedFlows->running = true;
    // The same point is pressed twice, so the scripted flow is the only difference between staying
    // open and closing.
    PressAt(Vector2(540, 1200));
    EXPECT_TRUE(foldout->isExpanded);

    scriptedFlows->running = false;
    PressAt(Vector2(540, 1200));
    // The flag flips with the press, while the value needs the animation that follows to get back
    // to 0.
    EXPECT_FALSE(foldout->isExpanded);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(foldout->FoldoutValue, 0);
}

TEST_F(SocialFoldoutTest, ATouchOnTheOpenTrayLeavesItOpenAndTheToggleClosesIt) {
    ClickPath(kToggle);
    RunSeconds(0.4);

    PressAt(ScreenCenter(*foldout->FoldoutTrayTransform));
    EXPECT_TRUE(foldout->isExpanded);

    // The click must count once. If it were also taken as a touch outside the tray, the tray would
    // close and the toggle would open it again.
    ClickPath(kToggle);
    EXPECT_FALSE(foldout->isExpanded);
    EXPECT_EQ(foldout->FoldoutButtonIcon->GetSprite(), foldout->OpenFoldoutIconSprite);
}

TEST_F(SocialFoldoutTest, TheDotHidesWhileOpenWithNewsPendingAndShowsAgainOnClosing) {
    const std::string dot = kToggle + "/Notification";
    teamsNotifications->any.SetValue(true);
    EXPECT_TRUE(Active(dot));

    foldout->Toggle();
    // No frame is run between the toggles: the dot follows the wanted state, not the progress of
    // the animation.
    EXPECT_FALSE(Active(dot));
    foldout->Toggle();
    EXPECT_TRUE(Active(dot));
    // With the tray closed, the news flag alone decides whether the dot shows.
    teamsNotifications->any.SetValue(false);
    EXPECT_FALSE(Active(dot));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
