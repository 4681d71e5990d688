/*
 * Runs the survey's two popups in a real scene: when they are queued, what their buttons do and
 * what they change in the save. Tests of the queue switch the popup layer off, so that entries
 * stay where they can be read, and then fire the signals that lead to a popup. Tests of the
 * buttons show a popup directly and wait for its task to end. Both kinds rely on the save and on
 * the signal bus of the fixture, and so need Install() before they fire or show anything.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/Gameplay/Survey/Signals.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyAdvertisementPopupPresenter.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyPopupHandler.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyPopupSettings.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyRewardPopupPresenter.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyUIInstaller.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/UI/ResourceHeaderTemplate.h"
#include "Quillmoor/VisualEffects/EffectSceneBuilder.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "SurveyFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {
namespace {

using Platform::Engine::LogType;

// Stands in for the player's level. It starts at 15, the lowest level at which these tests expect
// an advertisement.
class FixedLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    int32_t level = 15;
};

// Adds the scene parts that the popups work with: a resource header, an effect spawner and the two
// popups themselves.
class SurveyPopupsTest : public Testing::SurveyFixture {
protected:
    void SetUp() override {
        SurveyFixture::SetUp();
        auto general = std::make_shared<GameSave::GeneralSave>();
        // A known start, so that a paid reward of 25 shows as 125.
        general->SetGems(100);
        save->Document().SetGeneralSave(general);

        auto& band = Platform::Ui::UiFactory::CreateRect(Root(), "ResourceHeader", {1080, 200});
        band.Set({0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 200});
        header = &Quillmoor::UI::ResourceHeaderTemplate::Build(band.GetGameObject());
        auto* effects = Platform::Engine::GameObject::Create("Effects");
        // The object stays inactive until the builder has finished with the spawner and is
        // switched on only then.
        effects->SetActive(false);
        spawner = &effects->AddComponent<VisualEffects::EffectSpawner>();
        VisualEffects::EffectSceneBuilder::Build(*spawner, GetCanvas());
        effects->SetActive(true);

        advertisement = &SurveyAdvertisementPopupPresenter::Build(popupParent->GetTransform());
        reward = &SurveyRewardPopupPresenter::Build(popupParent->GetTransform());
        // Both start hidden, so finding one active later proves that it was shown.
        advertisement->GetGameObject().SetActive(false);
        reward->GetGameObject().SetActive(false);
        // Collects each opened link, so tests can check both the address and that no second one
        // was opened.
        opened = Platform::Engine::ApplicationEvents::UrlOpened().Subscribe(
            [this](const std::string& url) { urls.push_back(url); });
    }

    // The survey and its popups installed, or (`installed` false) the popups alone.
    void Install(bool installed = true) {
        // Make() runs this after the survey's installer and before the roots are resolved, so the
        // popups' bindings are complete when the roots come to life.
        const auto extra = [this](Platform::Di::Container& c) {
            c.Bind<PlayerLevel::IPlayerLevelAggregate>().FromInstance(level);
            c.Bind<SurveyPopupSettings>().FromInstance(std::make_shared<SurveyPopupSettings>());
            c.Bind<Quillmoor::UI::ResourceHeaderPresenter>().FromInstance(Platform::Di::NonOwning(header));
            // The deleter does nothing because the spawner is a component of the effects object
            // and not the container's to delete.
            c.Bind<VisualEffects::IEffectSpawner>().FromInstance(
                std::shared_ptr<VisualEffects::IEffectSpawner>(spawner,
                                                               [](VisualEffects::IEffectSpawner*) {}));
            c.DeclareSignal<PlayerLevel::PlayerLevelUpSignal>();
            c.Install<SurveyUIInstaller>();
        };
        // Only MakeInstalled() sets the environment. Make() alone leaves the survey unbound, yet
        // `extra` still installs the popups, which is the case the last test needs.
        if (installed) {
            MakeInstalled(extra);
        } else {
            Make(extra);
        }
    }
    // Names in the order of the queue, with repeats kept, so two waiting rewards give two equal
    // entries.
    [[nodiscard]] std::vector<std::string> Queued() const {
        std::vector<std::string> names;
        for (const auto& entry : popups->QueuedPopups()) {
            names.push_back(entry.PopupName);
        }
        return names;
    }
    [[nodiscard]] int Gems() const {
        // A result of -1 means that there is no general save, which keeps it apart from a player
        // with 0 gems.
        int gems = -1;
        for (const auto& general : save->Document().GeneralSave()) {
            gems = general->Gems();
        }
        return gems;
    }
    // Gives 0 without a record, just as for a record that has counted nothing yet.
    [[nodiscard]] int Count() const {
        const auto record = Record();
        return record ? record->AdvertisementDisplayCount() : 0;
    }
    // The frames after the signal give the handler time to queue its popups before a test looks.
    void StartApplication() {
        bus->Fire(PlayerLoop::Signals::OnApplicationStartSignal{});
        RunFrames(3);
    }
    // Shows a popup through the layer, as the queue would, and runs until its buttons listen.
    Platform::Async::Task<> Show(const std::string& name, std::any payload = {}) {
        // The returned task completes when the popup has closed, so a test acts on the popup first
        // and then waits for the task.
        auto shown = popups->ShowPopupTask(name, std::move(payload));
        RunFrames(30);
        return shown;
    }
    void Click(const Platform::Ui::Button* button) {
        ClickPath(Platform::Ui::UiPath::Of(button->GetGameObject()));
    }

    // Shared with the container, so a test can change the level after Install() and the survey
    // sees it.
    std::shared_ptr<FixedLevel> level = std::make_shared<FixedLevel>();
    Quillmoor::UI::ResourceHeaderPresenter* header = nullptr;
    VisualEffects::EffectSpawner* spawner = nullptr;
    SurveyAdvertisementPopupPresenter* advertisement = nullptr;
    SurveyRewardPopupPresenter* reward = nullptr;
    std::vector<std::string> urls;
    // Kept as a member so that links are collected for the whole test.
    Platform::Subscription opened;
};

// Starts at 2 displays, one below the limit of 3. The first start raises the count to 3 and queues
// the popup, and the second start changes neither.
TEST_F(SurveyPopupsTest, TheAdvertisementComesAtAStartUntilItWasShownThreeTimes) {
    Seed(SurveyState::NotStarted, 2);
    Install();
    StartApplication();
    // Nothing before the popups are installed.
    EXPECT_TRUE(Queued().empty());
    // With the layer inactive a queued popup is not shown, so it remains in the queue for the
    // checks.
    popups->GetGameObject().SetActive(false);
    // The start fired above is not lost: its advertisement is queued once the popups are reported
    // as installed, without a second signal.
    popups->MarkPopupsInstalled();
    RunFrames(3);
    EXPECT_EQ(Queued(), std::vector<std::string>{"SurveyAdvertisementPopup"});
    // The display is already counted although the popup has only been queued.
    EXPECT_EQ(Count(), 3);
    StartApplication();
    EXPECT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Count(), 3);
}

TEST_F(SurveyPopupsTest, AStartedSurveyOrALowLevelIsNeverAdvertisedAtAStart) {
    struct Case {
        const char* name;
        SurveyState state;
        int level;
    };
    // The first two cases have a sufficient level, so only the state can stop the popup. The third
    // has a fresh state and stops at level 14, one short.
    const Case cases[] = {{"in progress", SurveyState::InProgress, 15},
                          {"completed", SurveyState::Completed, 20},
                          {"level 14", SurveyState::NotStarted, 14}};
    Install();
    popups->GetGameObject().SetActive(false);
    popups->MarkPopupsInstalled();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded after Install(), so the record and the level must be read at each start. The new
        // record also sets the count back to 0.
        Seed(c.state);
        level->level = c.level;
        StartApplication();
        EXPECT_TRUE(Queued().empty());
        EXPECT_EQ(Count(), 0);
    }
}

// The record is the least favourable one, completed and already at the limit of 3, and still the
// count rises to 4.
TEST_F(SurveyPopupsTest, ReachingTheUnlockLevelExactlyAdvertisesWhateverTheRecordSays) {
    Seed(SurveyState::Completed, 3);
    Install();
    popups->GetGameObject().SetActive(false);
    popups->MarkPopupsInstalled();
    // The order matters: 16 comes before 15, so a check for "at least 15" would queue a popup too
    // early and end with two. Only the exact 15 may add one.
    for (const int reached : {14, 16, 15}) {
        bus->Fire(PlayerLevel::PlayerLevelUpSignal{reached});
        RunFrames(2);
    }
    EXPECT_EQ(Queued(), std::vector<std::string>{"SurveyAdvertisementPopup"});
    EXPECT_EQ(Count(), 4);
}

// Two rewards wait in the save, so the start queues two popups. The completion signal adds a
// third.
TEST_F(SurveyPopupsTest, PendingRewardsAtAStartAndACompletionEachQueueARewardPopup) {
    Seed(SurveyState::Completed, 3, 2);
    Install();
    popups->GetGameObject().SetActive(false);
    popups->MarkPopupsInstalled();
    StartApplication();
    EXPECT_EQ(Queued(), (std::vector<std::string>{"SurveyRewardPopup", "SurveyRewardPopup"}));
    // The signal brings its own reward, so the popup does not depend on the save holding one.
    bus->Fire(Signals::SurveyCompleted{std::make_shared<SurveyRewardModel>("TarnwickQuillmoor", 25)});
    RunFrames(2);
    EXPECT_EQ(Queued().size(), 3u);
}

TEST_F(SurveyPopupsTest, TakingTheSurveyStartsItAndOpensTheLinkAndClosingOnlyCounts) {
    Install();
    auto shown = Show(SurveyAdvertisementPopupPresenter::PopupName);
    ASSERT_TRUE(advertisement->GetGameObject().ActiveSelf());
    Click(advertisement->TakeSurveyButton.Get());
    // The popup has to finish closing before the checks, so the test waits for its task and not
    // for a fixed number of frames.
    RunUntil([&] { return shown.IsCompleted(); });
    EXPECT_FALSE(advertisement->GetGameObject().ActiveSelf());
    EXPECT_EQ(State(), SurveyState::InProgress);
    ASSERT_EQ(urls.size(), 1u);
    // The encrypted id is taken from the controller, so this checks how the link is put together
    // and not the cipher.
    EXPECT_EQ(urls[0], std::string(Testing::kSurveyBase) +
                           "TarnwickQuillmoor?playerid=" + controller->GetEncryptedPlayerId());

    // Sets the state back, because the InProgress left by the first part would hide a wrong start
    // below.
    Seed(SurveyState::NotStarted);
    // The first pass uses the close button, the second taps the background at a point outside the
    // popup's panel.
    for (const bool background : {false, true}) {
        auto again = Show(SurveyAdvertisementPopupPresenter::PopupName);
        if (background) {
            Tap(Platform::Engine::Vector2(40, 40));
        } else {
            Click(advertisement->CloseButton.Get());
        }
        RunUntil([&] { return again.IsCompleted(); });
        EXPECT_FALSE(advertisement->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(State(), SurveyState::NotStarted);
    // The one link is still that of the first part, so neither way of closing has opened another.
    EXPECT_EQ(urls.size(), 1u);
}

TEST_F(SurveyPopupsTest, EveryWayOutButTheBackButtonPaysTheRewardWithFlyingGems) {
    struct Case {
        const char* how;
        std::function<void()> act;
        // The balance expected afterwards: 100 + 25 = 125 when the reward is paid, 100 when it is
        // not.
        int gems;
    };
    const std::vector<Case> cases = {
        {"claim", [&] { Click(reward->ClaimRewardButton.Get()); }, 125},
        {"close", [&] { Click(reward->CloseButton.Get()); }, 125},
        {"background", [&] { Tap(Platform::Engine::Vector2(40, 40)); }, 125},
        {"back", [&] { backKey->pressed.Invoke(); }, 100},
    };
    Install();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Changes the record inside the save, which is there because SetUp() put it in. Each case
        // thus starts from 100 again.
        save->Document().GeneralSave().GetOrElse({})->SetGems(100);
        Seed(SurveyState::Completed, 3, 1);
        // The payload carries the same reward object as the record, so paying it can also take it
        // off the pending list.
        const auto pending = Record()->PendingRewards()[0];
        auto shown = Show(SurveyRewardPopupPresenter::PopupName, SurveyRewardPopupPayload{pending});
        EXPECT_EQ(reward->RewardAmount->GetText(), "25");
        // The header lies in front while the popup is open, where the gems fly to it, and must be
        // back in its place at the end of every case.
        EXPECT_TRUE(header->IsInFront());
        c.act();
        // Two frames are enough for a flyer to appear and few enough to find it still in flight.
        RunFrames(2);
        const auto flyers = spawner->Flyers();
        EXPECT_EQ(flyers.size(), c.gems > 100 ? 1u : 0u);
        if (!flyers.empty()) {
            EXPECT_EQ(flyers.front()->Type(), 3);
        }
        RunUntil([&] { return shown.IsCompleted(); }, 600);
        EXPECT_FALSE(reward->GetGameObject().ActiveSelf());
        EXPECT_EQ(Gems(), c.gems);
        // The back button leaves the reward pending, so it is not lost: a later start queues its
        // popup again. The paying ways remove it, which keeps it from being paid twice.
        EXPECT_EQ(Record()->PendingRewards().size(), c.gems > 100 ? 0u : 1u);
        EXPECT_FALSE(header->IsInFront());
    }
}

// No deployment is set, so the popups exist without anything behind them. They must still open and
// close.
TEST_F(SurveyPopupsTest, WithoutTheSurveyBothPopupsWarnAndOnlyClose) {
    Install(false);
    EXPECT_FALSE(container->HasBinding<SurveyPopupHandler>());
    auto ad = Show(SurveyAdvertisementPopupPresenter::PopupName);
    Click(advertisement->TakeSurveyButton.Get());
    RunUntil([&] { return ad.IsCompleted(); });
    // Shown without a payload, and the amount still reads 25.
    auto paid = Show(SurveyRewardPopupPresenter::PopupName);
    EXPECT_EQ(reward->RewardAmount->GetText(), "25");
    Click(reward->ClaimRewardButton.Get());
    RunUntil([&] { return paid.IsCompleted(); });
    EXPECT_FALSE(advertisement->GetGameObject().ActiveSelf());
    EXPECT_FALSE(reward->GetGameObject().ActiveSelf());
    // One warning comes from the take button and one from the claim button.
    EXPECT_EQ(Logs().Count(LogType::Warning, "Survey is not installed."), 2);
    // Nothing was seeded, so null proves that neither popup has created a record.
    EXPECT_EQ(Record(), nullptr);
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(urls.empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
