/*
 * Tests the debug panel's cheats, mostly by calling CheatPresenter's static functions on a
 * container that each test fills with the services it wants. Outcomes are read from recording
 * fakes of the events and bundle controllers, from the stored preferences and from the log. A
 * cheat that misses a service throws; run from a button, the same failure is logged instead. The
 * presenter does not keep its container alive, so the fixture owns it for the length of a test.
 * Cheats that wait for time or for the keyboard need frames run before their result shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TouchScreenKeyboard.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Bundle/BundleDataConfig.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Cheats/CheatPresenter.h"
#include "Quillmoor/Cheats/CheatsConstants.h"
#include "Quillmoor/Cheats/CheatsPrefs.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/Events/EventSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Support/MemorySaveController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

using Platform::Engine::PlayerPrefs;
using Platform::Engine::TouchScreenKeyboard;
using Platform::Engine::TouchScreenKeyboardStatus;

// The events table as a test writes it; records what was started.
class RecordingEvents final : public Events::IEventsController {
public:
    // Adds the event to all but not to active, which a test fills itself. The order of the calls
    // is kept, and tests compare the started names in that order.
    void Add(const std::string& identifier, Platform::DateTime start) {
        auto event = std::make_shared<GameSave::Events::EventSave>();
        event->SetIdentifier(identifier);
        event->SetStartTime(start);
        event->SetEndTime(start.AddDays(3));
        all.push_back(event);
    }

    void Initialize() override {}
    // Records the name and changes neither list, so a started event does not become active here.
    void StartEvent(std::string_view identifier) override { started.emplace_back(identifier); }
    void CompleteEvent(std::string_view identifier) override { completed.emplace_back(identifier); }
    [[nodiscard]] std::vector<EventPtr> GetActiveEvents() const override { return active; }
    // The lookups of single events and configs answer empty, so a cheat tested with this fake has
    // to work from the lists that GetAllEvents and GetActiveEvents return.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Events::IEventConfig>> GetConfig(
        std::string_view /*identifier*/) const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<EventPtr> GetActiveEvent(std::string_view /*id*/) const override {
        return {};
    }
    [[nodiscard]] bool IsTaskPartOfActiveEvents(const Gameplay::Tasks::TaskData& /*task*/) const override {
        return false;
    }
    [[nodiscard]] Tarnwick::Common::Option<EventPtr> GetEvent(std::string_view /*id*/) const override {
        return {};
    }
    [[nodiscard]] std::vector<EventPtr> GetAllEvents() const override { return all; }

    std::vector<EventPtr> all;
    std::vector<EventPtr> active;
    std::vector<std::string> started;
    std::vector<std::string> completed;
};

// Bundle definitions by id; a start is refused while `refuse` is set.
class RecordingBundles final : public Bundle::IBundleController {
public:
    // Keeps the order of the ids, because the stored cycle index is a position in this list.
    explicit RecordingBundles(const std::vector<std::string>& ids) {
        for (const auto& id : ids) {
            auto row = std::make_shared<Bundle::BundleDataConfig>();
            row->identifier = id;
            definitions.push_back(row);
        }
    }

    [[nodiscard]] bool AreBundlesUnlocked() const override { return true; }
    // No bundle counts as running, whatever was started before; attempts is where a start can be
    // seen.
    [[nodiscard]] bool IsModelActive(std::string_view /*id*/) const override { return false; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetTimeOfNextBundleAppearing() const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<Model> GetModel(std::string_view /*id*/) const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Bundle::IBundleDataConfig>> GetConfigById(
        std::string_view /*id*/) const override {
        return {};
    }
    [[nodiscard]] const Definitions& GetAllBundleConfigs() const override { return definitions; }
    [[nodiscard]] Platform::TimeSpan GetPopupCooldownTime() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<Model> GetActiveBundle() const override { return {}; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    bool StartBundle(const Bundle::IBundleDataConfig& config, bool validate) override {
        // Recorded before the refusal, so a test can tell a refused start from one that was not
        // tried.
        attempts.push_back(config.Identifier());
        // Stays true once a call has asked for validation, so false at the end means that no start
        // did.
        validated = validated || validate;
        return !refuse;
    }
    void Buy(const Tarnwick::Common::Option<Model>& /*bundle*/) override {}
    void HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& /*signal*/) override {}
    [[nodiscard]] BundleEvent& TriggerConversionPopup() override { return trigger; }

    Definitions definitions;
    std::vector<std::string> attempts;
    bool refuse = false;
    bool validated = false;
    BundleEvent trigger;
};

class CheatPresenterTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        container = Platform::Di::Container::Create();
        CheatPresenter::Setup(container);
    }
    void TearDown() override {
        // The open keyboard is static state. Closing one that a stopped test left behind keeps it
        // out of the next test.
        if (const auto open = TouchScreenKeyboard::Current()) {
            open->Close(TouchScreenKeyboardStatus::Canceled);
        }
        CheatPresenter::Setup(nullptr);
        UiFixture::TearDown();
    }

    // Binds under the type named in the angle brackets, so a fake has to be bound as its
    // interface, as in Bind<Bundle::IBundleController>(bundles). With a deduced type it would be
    // stored under the fake's own class and a cheat asking for the interface would not find it.
    template <class T>
    void Bind(const std::shared_ptr<T>& service) {
        container->Bind<T>().FromInstance(service);
    }

    // The owner of the container: resetting it destroys the container even while the presenter is
    // set up with it.
    std::shared_ptr<Platform::Di::Container> container;
};

// Pairs a cheat's name, as Cheats() lists it, with the preference key it has to flip.
struct SwitchCase {
    const char* cheat;
    std::string_view key;
};

class CheatSwitchTest : public CheatPresenterTest, public ::testing::WithParamInterface<SwitchCase> {};

// Any positive number stored is on; the flip writes the plain 0 and then 1.
TEST_P(CheatSwitchTest, FlipsItsOwnKeyFromAnyPositiveNumber) {
    const auto cheats = CheatPresenter::Cheats();
    // Runs the entry from the list instead of calling the function, so the pairing of name and
    // action is tested too: a name wired to another switch would leave this key at 5.
    const auto cheat = std::find_if(cheats.begin(), cheats.end(),
                                    [](const auto& entry) { return entry.Name == GetParam().cheat; });
    ASSERT_NE(cheat, cheats.end());
    PlayerPrefs::SetInt(GetParam().key, 5);

    cheat->Run();
    // The default of -1 is a value the switch does not write, so a deleted key cannot pass for a
    // stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(GetParam().key, -1), 0);
    cheat->Run();
    EXPECT_EQ(PlayerPrefs::GetInt(GetParam().key, -1), 1);
}

// A new switch needs a row here. The cheat's name becomes part of the test name, so it has to be
// unique and may hold just letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    EverySwitch, CheatSwitchTest,
    ::testing::Values(
        SwitchCase{"SkipDeliveryPopupVisualization", CheatsConstants::SkipDeliveryPopupVisualizationPrefsKey},
        SwitchCase{"ToggleCompleteTasksWithoutRequirements",
                   CheatsConstants::CompleteTasksWithoutRequirementsPrefsKey},
        SwitchCase{"SkipDeliveryRequestPopupVisualization",
                   CheatsConstants::SkipDeliveryRequestPopupVisualizationPrefsKey},
        SwitchCase{"ToggleItemUpgradeUnlockCheat", CheatsConstants::ItemUpgradeToggleCheatPrefsKey},
        SwitchCase{"ToggleGameConfigOverride", CheatsConstants::OverrideGameConfigsCheatPrefsKey},
        SwitchCase{"ToggleNoTimers", CheatsConstants::DisableTimersCheatPrefsKey},
        SwitchCase{"ToggleExpSpawn", CheatsConstants::DisableExpSpawnCheatPrefsKey},
        SwitchCase{"ToggleEnergyMechanic", CheatsConstants::DisableEnergyMechanic}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.cheat); });

TEST_F(CheatPresenterTest, ASwitchReadsOnOnlyAboveZero) {
    // Nothing is stored yet, so this covers the missing key; -3 below covers the negative side.
    EXPECT_FALSE(CheatsPrefs::TimersDisabled());
    PlayerPrefs::SetInt(CheatsConstants::DisableTimersCheatPrefsKey, -3);
    EXPECT_FALSE(CheatsPrefs::TimersDisabled());
    PlayerPrefs::SetInt(CheatsConstants::DisableTimersCheatPrefsKey, 5);
    EXPECT_TRUE(CheatsPrefs::TimersDisabled());
    // The flag is named for the sync, but on means the sync is off.
    CheatsPrefs::SetDisableServerTimeSync(true);
    // The key is spelled out because flags already stored are found by exactly this text.
    EXPECT_EQ(PlayerPrefs::GetInt("Cheat_ServerTimeSyncDisabled"), 1);
}

// A missing key counts as mode 0, so the three steps give 1, 2 and 0 again.
TEST_F(CheatPresenterTest, TheBubbleModeCyclesThroughThreeModes) {
    CheatPresenter::CycleRandomBubbleSpawnCheat();
    EXPECT_EQ(PlayerPrefs::GetInt(CheatsConstants::RandomBubbleSpawnCheatPrefsKey, -1), 1);
    CheatPresenter::CycleRandomBubbleSpawnCheat();
    EXPECT_EQ(CheatsPrefs::RandomBubbleSpawnMode(), 2);
    CheatPresenter::CycleRandomBubbleSpawnCheat();
    EXPECT_EQ(CheatsPrefs::RandomBubbleSpawnMode(), 0);
}

TEST_F(CheatPresenterTest, CyclingBundlesAtTheEndStartsTheFirstUncheckedAndMovesOn) {
    const auto bundles = std::make_shared<RecordingBundles>(std::vector<std::string>{"bundle_a", "bundle_b"});
    Bind<Bundle::IBundleController>(bundles);
    // Two bundles have positions 0 and 1, so 2 lies one past the end and wraps to 0. That call
    // starts bundle_a and stores 1; the next starts bundle_b and stores 2, which stays past the
    // end until a later call wraps it.
    CheatsPrefs::SetIAPBundleCycleIndex(2);

    CheatPresenter::CycleBundles();
    EXPECT_EQ(bundles->attempts, (std::vector<std::string>{"bundle_a"}));
    EXPECT_FALSE(bundles->validated);
    EXPECT_EQ(CheatsPrefs::IAPBundleCycleIndex(), 1);
    CheatPresenter::CycleBundles();
    EXPECT_EQ(bundles->attempts.back(), "bundle_b");
    EXPECT_EQ(CheatsPrefs::IAPBundleCycleIndex(), 2);
}

TEST_F(CheatPresenterTest, ARefusedBundleStartKeepsTheIndex) {
    const auto bundles = std::make_shared<RecordingBundles>(std::vector<std::string>{"bundle_a", "bundle_b"});
    bundles->refuse = true;
    Bind<Bundle::IBundleController>(bundles);
    CheatsPrefs::SetIAPBundleCycleIndex(1);
    CheatPresenter::CycleBundles();
    EXPECT_EQ(bundles->attempts, (std::vector<std::string>{"bundle_b"}));
    // The index moves on after a successful start, so the next call would try bundle_b again.
    EXPECT_EQ(CheatsPrefs::IAPBundleCycleIndex(), 1);
}

TEST_F(CheatPresenterTest, CyclingWithoutBundlesChangesNothing) {
    Bind<Bundle::IBundleController>(std::make_shared<RecordingBundles>(std::vector<std::string>{}));
    // An index of 7 fits no entry of an empty list. It has to stay as it is, since there is no
    // position to wrap to, and the cheat must not take a remainder by a count of zero.
    PlayerPrefs::SetInt(CheatsConstants::IAPBundleCycleIndexPrefsKey, 7);
    CheatPresenter::CycleBundles();
    EXPECT_EQ(CheatsPrefs::IAPBundleCycleIndex(), 7);
}

TEST_F(CheatPresenterTest, TheNextEventsAreAllThoseSharingTheEarliestStart) {
    const auto events = std::make_shared<RecordingEvents>();
    const Platform::DateTime soon(2026, 5, 1, 10, 0, 0, 0, Platform::DateTimeKind::Utc);
    // Added first although it starts last, so taking the head of the list would be wrong. The two
    // events at 10:00 tie for the earliest start and both are started, in list order; the one at
    // 11:00 is not.
    events->Add("later", soon.AddHours(1));
    events->Add("fair", soon);
    events->Add("market", soon);
    Bind<Events::IEventsController>(events);

    CheatPresenter::StartNextEvent();
    EXPECT_EQ(events->started, (std::vector<std::string>{"fair", "market"}));
}

TEST_F(CheatPresenterTest, TheDelayedStartWaitsThirtySeconds) {
    const auto events = std::make_shared<RecordingEvents>();
    events->Add("fair", Platform::DateTime(2026, 5, 1, 10, 0, 0, 0, Platform::DateTimeKind::Utc));
    Bind<Events::IEventsController>(events);

    CheatPresenter::StartNextEventDelayed();
    // Ten frames are 160 ms, far short of the delay.
    RunFrames(10);
    EXPECT_TRUE(events->started.empty());
    // The fixture's frames are 16 ms of every clock.
    RunFrames(30 * 1000 / 16 + 2);
    EXPECT_EQ(events->started, (std::vector<std::string>{"fair"}));
}

TEST_F(CheatPresenterTest, CompletingAllEventsCompletesEachActiveOne) {
    const auto events = std::make_shared<RecordingEvents>();
    events->Add("fair", Platform::DateTime(2026, 5, 1, 10, 0, 0, 0, Platform::DateTimeKind::Utc));
    events->Add("market", Platform::DateTime(2026, 5, 2, 10, 0, 0, 0, Platform::DateTimeKind::Utc));
    // Copies the pointers, so active holds the same two events; left empty, it would give the
    // cheat nothing to complete.
    events->active = events->all;
    Bind<Events::IEventsController>(events);
    CheatPresenter::CompleteAllEvents();
    EXPECT_EQ(events->completed, (std::vector<std::string>{"fair", "market"}));
}

// The stored hash changes only when the player confirms the keyboard.
TEST_F(CheatPresenterTest, TheConfigHashIsStoredOnlyWhenTheKeyboardIsDone) {
    CheatsPrefs::SetOverrideGameConfigsHash("abc");
    // Opens the keyboard within the call, filled with the stored hash, and then waits. The task is
    // kept so the test can see when the cheat ends, a frame or two after the keyboard closes.
    auto canceled = CheatPresenter::SetGameConfigOverrideHash();
    auto keyboard = TouchScreenKeyboard::Current();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->Text(), "abc");
    EXPECT_FALSE(keyboard->Autocorrection());
    keyboard->SetText("typed then canceled");
    keyboard->Close(TouchScreenKeyboardStatus::Canceled);
    RunFrames(2);
    ASSERT_TRUE(canceled.IsCompleted());
    // Canceling ends the cheat too, but the typed text is dropped.
    EXPECT_EQ(CheatsPrefs::OverrideGameConfigsHash(), "abc");

    auto done = CheatPresenter::SetGameConfigOverrideHash();
    keyboard = TouchScreenKeyboard::Current();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SetText("f00d");
    // Typing alone must not finish the cheat; these frames would let it end too early.
    RunFrames(2);
    EXPECT_FALSE(done.IsCompleted());
    keyboard->Close(TouchScreenKeyboardStatus::Done);
    RunFrames(2);
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_EQ(PlayerPrefs::GetString(CheatsConstants::OverrideGameConfigsCheatHashPrefsKey), "f00d");
}

TEST_F(CheatPresenterTest, ACheatWithoutItsServiceFailsBeforeChangingAnything) {
    auto document = std::make_shared<GameSave::PlayerSave>();
    const auto save = std::make_shared<Testing::MemorySaveController>(document);
    Bind<GameSave::IGameSaveController>(save);
    // Shipments need the task services as well as the board's; none is bound, so nothing is added.
    EXPECT_THROW(CheatPresenter::ShipmentsItemsCheat(), std::runtime_error);
    // Throws although the save controller is bound, so this cheat needs a further service and has
    // to look for it before it sends the save a command.
    EXPECT_THROW(CheatPresenter::Add100Gems(), std::runtime_error);
    EXPECT_THROW(CheatPresenter::CycleBundles(), std::runtime_error);
    EXPECT_EQ(save->commands, 0);

    CheatPresenter::Setup(nullptr);
    // The save controller is the one service ClearGems needs, and it is still bound in the
    // fixture's container. The throw therefore comes from the presenter having no container.
    EXPECT_THROW(CheatPresenter::ClearGems(), std::runtime_error);
    EXPECT_EQ(save->commands, 0);
}

TEST_F(CheatPresenterTest, ThePanelHoldsNoGameAlive) {
    // If the presenter held a strong pointer, the container would outlive the reset below.
    // Container() must then return null and not a pointer to a destroyed object.
    std::weak_ptr<Platform::Di::Container> gone = container;
    container.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(CheatPresenter::Container(), nullptr);
}

TEST_F(CheatPresenterTest, AButtonShowsItsCheatAndRunsOnlyTheLastOneSet) {
    auto& button =
        Platform::Ui::UiFactory::CreateButton(Root(), "Cheat", "", Platform::Engine::Vector2(400, 100));
    auto& presenter = button.GetGameObject().AddComponent<CheatPresenter>();
    int first = 0;
    int second = 0;
    presenter.SetCheat("First", [&first] { ++first; });
    // Replaces both the label and the action. Had the first action stayed attached to the button,
    // one click would raise both counters.
    presenter.SetCheat("Second", [&second] { ++second; });
    EXPECT_EQ(presenter.Text->GetText(), "Second");

    ASSERT_TRUE(ClickPath("Canvas/Cheat"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CheatPresenterTest, AFailingCheatIsLoggedAndTheButtonKeepsWorking) {
    auto& button =
        Platform::Ui::UiFactory::CreateButton(Root(), "Cheat", "", Platform::Engine::Vector2(400, 100));
    auto& presenter = button.GetGameObject().AddComponent<CheatPresenter>();
    // Fails on each click because no save controller is bound in this test.
    presenter.SetCheat("ClearGems", &CheatPresenter::ClearGems);

    ASSERT_TRUE(ClickPath("Canvas/Cheat"));
    // The second click shows that the first failure neither escaped from the click nor left the
    // button dead: two clicks, two logged exceptions.
    ASSERT_TRUE(ClickPath("Canvas/Cheat"));
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "IGameSaveController"), 2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Cheats
