/*
 * Starts the game context on the real main scene and checks the start sequence on first and later
 * runs, in first and later sessions, after a restart and when something is missing. Fakes write
 * their steps into one shared journal, the recording save keeps a snapshot of what had happened
 * when saving went on, and a recording UI root keeps the screens shown. The fixture binds them all
 * into one container and hands back the controller; a test then calls Start and pumps frames until
 * the task completes. Scenes, items and the session flag must be set up before that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ResolveException.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Di/TypeName.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectLookupException.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/SceneManager.h"
#include "QuillCheatsBuild.h"
#include "Quillmoor/Board/BoardException.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/GameBoardVisualSettings.h"
#include "Quillmoor/Board/IBoardItemsSetupController.h"
#include "Quillmoor/Board/IBoardSwitchingController.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Conversation/CutscenesAnalyticsController.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"
#include "Quillmoor/FacebookLogInReward/IFacebookLogInRewardController.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IInvitesAdvertisementPopupHandler.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialInstaller.h"
#include "Quillmoor/Gameplay/Settings/PlayerInitialConfig.h"
#include "Quillmoor/Gameplay/Settings/PromptTutorialSettings.h"
#include "Quillmoor/Gameplay/Tasks/EnsureEligibleTaskUnlocks.h"
#include "Quillmoor/Gameplay/Tasks/TaskController.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gifts/IGiftsController.h"
#include "Quillmoor/Items/HighestDiscoveredLevels.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfigExtensions.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusGained.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/Root/GameContextController.h"
#include "Quillmoor/Root/MainSceneBuilder.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/Root/StartFakes.h"
#include "Quillmoor/ScriptedFlow/MovieHandle.h"
#include "Quillmoor/Shop/ShopController.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/PopupsController.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Support/EngineFixture.h"
#include "Support/FakeDynamicBundles.h"
#include "Support/RecordingAnalytics.h"
#include "Support/SaveSeeder.h"
#if QUILL_CHEATS_ENABLED()
#include "Quillmoor/Cheats/DebugControlViewTemplateProvider.h"
#endif

namespace Tarnwick::Quillmoor::Testing {
namespace {

// Daily chains locked: no update gives one.
// Nobody is logged in with the social network here.
class NoLogInReward final : public FacebookLogInReward::IFacebookLogInRewardController {
public:
    Platform::Async::Task<> TryClaimRewardDuringStartup(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
};

// The advertisement's own rules are the feature's tests; the start only asks.
class NoInvitesAdvertisement final : public Gameplay::IncentivizedInvites::IInvitesAdvertisementPopupHandler {
public:
    void TryQueuePopup() override {}
};

// Answers with a finished task, so awaiting the gifts does not hold the start.
class NoGifts final : public Gifts::IGiftsController {
public:
    Platform::Async::Task<> ApplyGifts(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
};

// Ignores each update and reports no active daily task, so daily tasks add nothing to the save or
// the journal.
class NoDailyTasks final : public DailyTasks::IDailyTaskController {
public:
    void UpdateModels() override {}
    void CompleteCurrentDailyTaskPart() override {}
    void DailyTaskCompleteButtonPressSignalHandler(
        const Gameplay::Tasks::DailyTaskCompleteButtonPressSignal& /*signal*/) override {}
    [[nodiscard]] bool IsAnyDailyTaskActive() const override { return false; }
};

using Platform::Di::Container;

// The live save over a real document, naming each command it runs and each write it is asked for, so a
// test sees what happened before saving was turned on.
class RecordingSave final : public GameSave::IGameSaveController {
public:
    // Reads the member at each call, so a test may put another document in before the start, as
    // the saved-board test does.
    std::shared_ptr<const GameSave::IReadOnlyPlayerSave> GetReadOnlySave() override { return save; }
    // Runs the command before naming it, so a command that throws leaves no entry. The saveAfter
    // flag is not counted here; writes counts calls of Save alone.
    bool ModifySave(GameSave::IGameSaveCommand& command, bool /*saveAfter*/) override {
        command.Execute(*save);
        // Applied to a reference, typeid gives the dynamic type, so the entry names the concrete
        // command, such as CreateInitialSaveCommand, and not the interface.
        commands.push_back(Platform::Di::TypeName(typeid(command)));
        return true;
    }
    using IGameSaveController::ModifySave;
    // Counts the request whether or not saving is allowed, which is how a write asked for too
    // early becomes visible.
    void Save(bool /*forceUpload*/) override { ++writes; }
    Task<> SyncWithServerAndHandleConflicts(CancellationToken, bool) override {
        return Task<>::CompletedTask();
    }
    Task<> ReAuthenticateAndHandleChangedUser(CancellationToken) override { return Task<>::CompletedTask(); }
    void SetIsSaveAllowed(bool value) override {
        // Only a change from off to on takes the snapshot. A repeated true leaves it alone; going
        // off and on again would take a new one.
        if (value && !allowed) {
            commandsBeforeSaving = commands;
            writesBeforeSaving = writes;
        }
        // Set before the hook is called, so a hook that reads the flag sees the new value.
        allowed = value;
        if (onSaveAllowed) {
            onSaveAllowed(value);
        }
    }

    std::shared_ptr<GameSave::PlayerSave> save = std::make_shared<GameSave::PlayerSave>();
    std::vector<std::string> commands;
    // Copy of the command list at the moment saving goes on; it stays empty if that does not
    // happen.
    std::vector<std::string> commandsBeforeSaving;
    int writes = 0;
    // Minus one means saving was not turned on, which a plain zero could not tell apart from "on,
    // with no write before it".
    int writesBeforeSaving = -1;
    bool allowed = false;
    std::function<void(bool)> onSaveAllowed;
};

// Matches the whole name, so part of a command's name does not count.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Carries one real answer, whether this is the first session; the others are empty or zero.
class SessionOf final : public IApplicationSessionInfo {
public:
    explicit SessionOf(bool firstSession) : firstSession_(firstSession) {}
    void Initialize() override {}
    [[nodiscard]] bool IsFirstSession() const override { return firstSession_; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetFirstSessionStartTime() const override {
        return {};
    }
    [[nodiscard]] int GetRetentionDays() const override { return 0; }
    Platform::TimeSpan GetDailySessionLength() override { return {}; }

private:
    bool firstSession_;
};

// Reports nothing as teased, revealed or discovered. It journals only the initial discoveries, an
// entry expected on a first run and absent on a later one.
class JournalDiscoveries final : public Items::IItemDiscoveryController {
public:
    explicit JournalDiscoveries(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    [[nodiscard]] bool IsItemTeased(const Gameplay::Data::IItemData&) const override { return false; }
    [[nodiscard]] bool IsItemRevealed(const Gameplay::Data::IItemData&) const override { return false; }
    [[nodiscard]] bool IsItemDiscovered(const Gameplay::Data::IItemData&) const override { return false; }
    void SetItemDiscovered(const Gameplay::Data::IItemData&) override {}
    void SetInitialItemDiscoveries() override { journal_->push_back("InitialDiscoveries"); }
    [[nodiscard]] Items::HighestDiscoveredLevels GetHighestDiscoveredLevelPerItemType() const override {
        return Items::HighestDiscoveredLevels(nullptr);
    }

private:
    std::shared_ptr<Journal> journal_;
};

// The first-run board set-up; throws as the real one does when the configuration has no set-up list.
class JournalBoardSetup final : public Board::IBoardItemsSetupController {
public:
    explicit JournalBoardSetup(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void SetupInitialBoard() override {
        // Checked ahead of the journal entry, so a failed set-up leaves no "SetupInitialBoard"
        // behind.
        if (noConfig) {
            throw Board::BoardException("Unable to setup the initial board: No config available.");
        }
        journal_->push_back("SetupInitialBoard");
    }
    // Read when the set-up is called, so a test can set it at any time before the start.
    bool noConfig = false;

private:
    std::shared_ptr<Journal> journal_;
};

// Journals a step that first and later runs share, which fixes its place just before saving goes
// on.
class JournalBoardSwitching final : public Board::IBoardSwitchingController {
public:
    explicit JournalBoardSwitching(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void SetupBoardSwitchingItems() override { journal_->push_back("BoardSwitching"); }
    [[nodiscard]] bool IsItemLockedBoardSwitcher(const Board::Item&) const override { return false; }
    void TryUnlockBoardSwitcher() override {}
    void TryUpdateActiveBoardSwitcherLock() override {}

private:
    std::shared_ptr<Journal> journal_;
};

// A level-one player without experience who does not level up.
class JournalPlayerLevel final : public PlayerLevel::IPlayerLevelController {
public:
    explicit JournalPlayerLevel(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    // Hands out a reference to the member, so the event lives only as long as this fake.
    [[nodiscard]] Platform::Event<int32_t>& LevelUp() override { return levelUp_; }
    // Journaled because the start is expected to do this last, after saving is on and the runners
    // have run.
    void AdjustExcessiveExperience() override { journal_->push_back("AdjustExperience"); }
    [[nodiscard]] bool HasReachedRequiredExperienceToLevelUp() const override { return false; }
    [[nodiscard]] int32_t GetRequiredExperienceForNextLevel() const override { return 0; }
    bool TryLevelUp() override { return false; }
    void ForceNextLevelRequiredExperience(Tarnwick::Common::Option<int32_t>) override {}
    [[nodiscard]] int32_t PlayerLevel() const override { return 1; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }

private:
    std::shared_ptr<Journal> journal_;
    Platform::Event<int32_t> levelUp_;
};

// Bundle offers that never run; their own tests cover them.
class IdleBundles final : public Bundle::IBundleController {
public:
    [[nodiscard]] bool AreBundlesUnlocked() const override { return false; }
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
    // Returned by reference, so the empty list has to be a member and not a local.
    [[nodiscard]] const Definitions& GetAllBundleConfigs() const override { return definitions; }
    [[nodiscard]] Platform::TimeSpan GetPopupCooldownTime() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<Model> GetActiveBundle() const override { return {}; }
    // Claims to be ready while offering nothing: no unlocked bundles, no active one and an empty
    // config list.
    [[nodiscard]] bool IsInitialized() const override { return true; }
    bool StartBundle(const Bundle::IBundleDataConfig& /*config*/, bool /*validate*/) override {
        return false;
    }
    void Buy(const Tarnwick::Common::Option<Model>& /*bundle*/) override {}
    void HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& /*signal*/) override {}
    [[nodiscard]] BundleEvent& TriggerConversionPopup() override { return trigger; }

private:
    Definitions definitions;
    BundleEvent trigger;
};

// The shop's start as the start sequence sees it; its own tests cover the rest.
class IdleShop final : public Shop::ShopController {
public:
    Platform::Async::Task<> Initialize(Platform::Async::CancellationToken) override { co_return; }
};

// Writes its name when run, so the order of the runners and any repeat show up between the other
// steps. Numbered names such as "Teams#1" and "Teams#2" tell the runners of two contexts apart.
class NamedRunner final : public Root::IContextStartupRunner {
public:
    NamedRunner(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {}
    Task<> Run(CancellationToken) override {
        journal_->push_back(name_);
        return Task<>::CompletedTask();
    }

private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

// A game context over recording fakes and do-nothing stand-ins, starting the real main scene.
class GameContextStartTest : public Platform::Testing::EngineFixture {
protected:
    // The order counts: the contexts are disposed while the scene registry and the engine are
    // still there, and the engine fixture is torn down last.
    void TearDown() override {
        // The restart test has already disposed its first context, so Dispose has to stand a
        // second call.
        for (auto& context : contexts_) {
            context->Dispose();
        }
        contexts_.clear();
        // A started context points the root at its container; the next test starts from an empty root, as
        // the game's own exit leaves it.
        Root::RootContext::SetContainer(Container::Create());
        // Some tests register an altered main scene, which must not reach the next test.
        Platform::Engine::SceneManager::ClearRegistrations();
        EngineFixture::TearDown();
    }

    // Each call makes a new root context over the same save, UI, journal and board set-up, so a
    // second call acts as a restart with the save kept. The session flag and the items are read
    // here, so a test must set them first.
    std::shared_ptr<Root::IGameContextController> Build() {
        auto context = Root::ContextObject::CreateAndInitializeWithMethod(
            [this](Container& container) {
                // The fixture keeps its own pointer to the same object, which is how a test reads
                // afterwards what the start did to the save.
                container.Bind<GameSave::IGameSaveController>().FromInstance(save_);
                container.Bind<Tarnwick::UI::IUIRootController>().FromInstance(ui_);
                container.Bind<IApplicationSessionInfo>().FromInstance(
                    std::make_shared<SessionOf>(firstSession_));
                container.Bind<Items::IItemDiscoveryController>().FromInstance(
                    std::make_shared<JournalDiscoveries>(journal_));
                container.Bind<Board::IBoardItemsSetupController>().FromInstance(boardSetup_);
                // Only the saved-board test supplies items; without them this container gets no
                // item settings binding, and the start has to manage.
                if (items_) {
                    container.Bind<Items::IItemSettingsAggregate>().FromInstance(items_);
                }
                container.Bind<Board::IBoardSwitchingController>().FromInstance(
                    std::make_shared<JournalBoardSwitching>(journal_));
                // One fake stands behind both interfaces, so they cannot disagree about the
                // player's level.
                container.Bind<PlayerLevel::IPlayerLevelController, PlayerLevel::IPlayerLevelAggregate>()
                    .FromInstance(std::make_shared<JournalPlayerLevel>(journal_));
                container.Install<Platform::Di::SignalBusInstaller>();
                // The task assets, the level table and the initial config are default-constructed,
                // so the start runs here without any configured content.
                container.Bind<Gameplay::Tasks::TaskDataAssets>().FromInstance(
                    std::make_shared<Gameplay::Tasks::TaskDataAssets>());
                container
                    .Bind<Gameplay::Tasks::ITaskSettingsAggregate, Gameplay::Tasks::TaskSettingsAggregate>()
                    .To<Gameplay::Tasks::TaskSettingsAggregate>()
                    .AsSingle();
                container.Bind<PlayerLevel::PlayerLevelTable>().FromInstance(
                    std::make_shared<PlayerLevel::PlayerLevelTable>());
                container.Bind<Gameplay::Settings::PlayerInitialConfig>().FromInstance(
                    std::make_shared<Gameplay::Settings::PlayerInitialConfig>());
                container.BindInterfacesTo<Conversation::CutscenesAnalyticsController>().AsSingle();
                container.Bind<DailyTasks::IDailyTaskController>().FromInstance(
                    std::make_shared<NoDailyTasks>());
                container.Bind<Gameplay::Tasks::EnsureEligibleTaskUnlocks>().AsSingle();
                // The real controller among the fakes: its task load makes the one early write
                // request that the first-run test counts.
                container.BindInterfacesTo<Gameplay::Tasks::TaskController>().AsSingle();
                container.Bind<Shop::ShopController>().FromInstance(std::make_shared<IdleShop>());
                container.DeclareSignal<PlayerLoop::Signals::ApplicationFocusGained>();
                container.Bind<Bundle::IBundleController>().FromInstance(std::make_shared<IdleBundles>());
                container.Bind<DynamicBundles::IDynamicBundleController>().FromInstance(
                    std::make_shared<Quillmoor::Testing::FakeDynamicBundles>());
                container.Bind<Gameplay::IncentivizedInvites::IInvitesAdvertisementPopupHandler>()
                    .FromInstance(std::make_shared<NoInvitesAdvertisement>());
                container.Bind<FacebookLogInReward::IFacebookLogInRewardController>().FromInstance(
                    std::make_shared<NoLogInReward>());
                container.Bind<Gameplay::PromptTutorialSettings>().FromInstance(
                    std::make_shared<Gameplay::PromptTutorialSettings>());
                // The tutorial's analytics reach the dispatcher.
                container.Bind<Analytics::IAnalyticsController>().FromInstance(
                    std::make_shared<Quillmoor::Testing::RecordingAnalytics>());
#if QUILL_CHEATS_ENABLED()
                // The debug menu's template registry, which the application context holds.
                container.BindInterfacesTo<Quillmoor::Cheats::DebugControlViewTemplateProvider>().AsSingle();
#endif
                container.Install<Gameplay::PromptTutorial::TutorialInstaller>();
                container.Bind<Gifts::IGiftsController>().FromInstance(std::make_shared<NoGifts>());
                container.Bind<UI::UIController>().FromFactory<UI::UIController::Factory>().AsSingle();
                container.BindInterfacesTo<Tarnwick::UI::PopupsController>().AsSingle();
                Root::GameContextController::BindAsGameContextController(container);
            },
            {});
        // Kept in build order for TearDown to dispose and for tests to reach the container:
        // contexts_[0] is the first context, contexts_[1] the one after a restart.
        contexts_.push_back(context);
        return context->Container()->Resolve<Root::IGameContextController>();
    }

    // Passes a token that is not cancelled, so a start that ends early does so for a reason of its
    // own.
    Task<> Start(Root::IGameContextController& controller) {
        return controller.Start({}, CancellationToken::None());
    }

    // Runs single frames until the task completes or the limit is reached; a task that is already
    // complete costs no frame. It neither fails on reaching the limit nor reports the task's
    // error, so callers check IsCompleted and then call Result. By default a stuck start is given
    // up after 200 frames instead of hanging the run.
    void Pump(const Task<>& task, int maxFrames = 200) {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
            RunFrames(1);
        }
    }

    void WatchSaveSwitch() {
        // Journals both directions, so an unexpected switch-off would appear as "SaveOff" and
        // break the exact lists.
        save_->onSaveAllowed = [this](bool allowed) { journal_->push_back(allowed ? "SaveOn" : "SaveOff"); };
    }

    // The boards get their cells from the shipped layout.
    static void ShipBoardLayout() {
        // The layout is read from the source tree, so this variable must be set wherever the test
        // runs.
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        // Serves twice: with ".json" added it names the file on disk, and as it stands it is the
        // key the text is registered under.
        const std::string key(Board::GameBoardVisualSettings::ResourcePath);
        std::ifstream file(std::filesystem::path(source) / "content" / "Resources" / (key + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        Platform::Engine::Resources::RegisterText(key, text.str());
    }

    // The initialised flag is what makes the start a later run. It goes into the document that
    // save_ holds at this moment, so a test that swaps the document must do so first.
    void SeedInitializedSave() {
        auto general = std::make_shared<GameSave::GeneralSave>();
        general->SetHasInitialized(true);
        save_->save->SetGeneralSave(general);
    }

    // Declared first because ui_ and boardSetup_ take it in their own initialisers, and members
    // are initialised in declaration order.
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<RecordingSave> save_ = std::make_shared<RecordingSave>();
    std::shared_ptr<RecordingUIRootController> ui_ = std::make_shared<RecordingUIRootController>(journal_);
    std::shared_ptr<JournalBoardSetup> boardSetup_ = std::make_shared<JournalBoardSetup>(journal_);
    std::shared_ptr<Items::ItemSettingsAggregate> items_;
    // Separate from the save's initialised flag: the flag decides whether the initial save is
    // created, this one whether the intro is shown.
    bool firstSession_ = false;
    std::vector<std::shared_ptr<Root::ContextObject>> contexts_;
};

TEST_F(GameContextStartTest, FirstRunCreatesTheInitialSaveAndWritesNothingBeforeSavingIsOn) {
    WatchSaveSwitch();
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start);

    ASSERT_TRUE(start.IsCompleted());
    // Rethrows whatever the start failed with; a failed start also counts as completed, so the
    // check above is not enough.
    start.Result();
    // The board and discovery set-up come before saving goes on and the experience adjustment
    // after it. Moving any of them across "SaveOn" breaks this list.
    EXPECT_EQ(*journal_, (Journal{"SetupInitialBoard", "InitialDiscoveries", "BoardSwitching", "SaveOn",
                                  "AdjustExperience"}));
    // Initial save, version and initialisation flag all change the live save only, before the first write.
    const auto& before = save_->commandsBeforeSaving;
    // Has to stop the test when the list is empty, because front and back on an empty vector are
    // undefined.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), "CreateInitialSaveCommand");
    EXPECT_TRUE(Contains(before, "SetApplicationSemanticVersionCommand"));
    EXPECT_EQ(before.back(), "SetInitializationStatusCommand");
    // Only the task load asks for a write, which the save controller ignores until saving is on.
    EXPECT_EQ(save_->writesBeforeSaving, 1);
    const auto general = save_->save->GeneralSave().GetOrElse(nullptr);
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(general->HasInitialized());
    const auto metadata = save_->save->PlayerMetadataSave().GetOrElse(nullptr);
    ASSERT_NE(metadata, nullptr);
    // Compared with the running application's own version, so the test holds no fixed number.
    EXPECT_EQ(metadata->ApplicationSemanticVersion(), Platform::Engine::Application::Version());
}

TEST_F(GameContextStartTest, LaterRunRunsNoInitialSetUpAndCopesWithoutABoardSubSave) {
    // Seeds the general part alone, which leaves the save without a board for the start to cope
    // with.
    SeedInitializedSave();
    WatchSaveSwitch();
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start);

    ASSERT_TRUE(start.IsCompleted());
    start.Result();
    // No initial save, board or discoveries; the version and the flag are set again.
    EXPECT_EQ(*journal_, (Journal{"BoardSwitching", "SaveOn", "AdjustExperience"}));
    EXPECT_FALSE(Contains(save_->commandsBeforeSaving, "CreateInitialSaveCommand"));
    ASSERT_FALSE(save_->commandsBeforeSaving.empty());
    EXPECT_EQ(save_->commandsBeforeSaving.back(), "SetInitializationStatusCommand");
}

TEST_F(GameContextStartTest, LaterRunPutsTheSavedBoardOnTheCells) {
    ShipBoardLayout();
    auto tool = std::make_shared<Gameplay::Data::ItemData>();
    // The identifier links the two sides: the seeded save puts "Tool1" on cell 5, and the start
    // has to find the item data of that name.
    tool->Identifier = "Tool1";
    tool->SetName("Tool1");
    tool->SetType("Tool");
    tool->SetLevel(1);
    items_ = std::make_shared<Items::ItemSettingsAggregate>(
        std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{tool});
    // Replaces the document inside the recording save. It must come before the seeding below,
    // which would otherwise mark the old document and leave the new one looking like a first run.
    save_->save = Platform::Testing::SaveSeeder::WithBoard({{5, "Tool1"}});
    SeedInitializedSave();
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start);
    ASSERT_TRUE(start.IsCompleted());
    start.Result();

    const auto boards = contexts_[0]->Container()->Resolve<Board::BoardsCollectionView>();
    auto* saved = boards->GetItemWithIndex(5);
    // Cell 6 is the control: without it, a start that filled every cell would pass as well.
    auto* empty = boards->GetItemWithIndex(6);
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(saved->IsEmpty()) << "the saved item is on its cell";
    EXPECT_TRUE(empty->IsEmpty());
    // Shows that the item came from the save and not from the first-run set-up.
    EXPECT_FALSE(Contains(*journal_, "SetupInitialBoard"));
}

TEST_F(GameContextStartTest, FirstSessionShowsTheIntroBlockingAndWaitsForItsVideo) {
    firstSession_ = true;
    const auto controller = Build();

    const auto start = Start(*controller);
    // The start is not meant to finish here, so 30 frames are enough for the intro to appear; the
    // default would spend all 200 waiting.
    Pump(start, 30);

    ASSERT_EQ(ui_->shown.size(), 1U);
    EXPECT_EQ(ui_->shown[0].rootTypeName, "IntroCutsceneUIRoot");
    EXPECT_TRUE(ui_->shown[0].isBlocking);
    // Still waiting on the video, although the intro is already on screen.
    EXPECT_FALSE(start.IsCompleted());

    // The recorded handle has a more general type; a null here means the intro was shown with
    // something other than a movie handle.
    const auto movie = std::dynamic_pointer_cast<ScriptedFlow::MovieHandle>(ui_->shown[0].handle);
    ASSERT_NE(movie, nullptr);
    // The event the start has been waiting for; the same task must now finish under the pump
    // below.
    movie->NotifyVideoInitialized();
    Pump(start);
    EXPECT_TRUE(start.IsCompleted());
}

TEST_F(GameContextStartTest, AnIntroTornDownBeforeItsVideoIsReadyDoesNotHoldTheStart) {
    firstSession_ = true;
    const auto controller = Build();
    const auto start = Start(*controller);
    Pump(start, 30);
    ASSERT_EQ(ui_->shown.size(), 1U);
    ASSERT_FALSE(start.IsCompleted());

    // A restart or a failed load takes the screen down with its phases cancelled.
    static_cast<Tarnwick::UI::IUIHandle&>(*ui_->shown[0].handle).Cancel();
    Pump(start);

    ASSERT_TRUE(start.IsCompleted());
    // Must not throw either: cancelling the intro lets the start go on, it does not cancel or fail
    // the start.
    start.Result();
}

TEST_F(GameContextStartTest, LaterSessionShowsNoIntroAndDoesNotWait) {
    // The session flag stays false while the save is still empty, so this is a first run outside a
    // first session. The intro therefore depends on the session and not on the save.
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start);

    EXPECT_TRUE(start.IsCompleted());
    EXPECT_TRUE(ui_->shown.empty());
}

TEST_F(GameContextStartTest, RunnersRunOnceInOrderAfterSavingIsOnAndAgainForANewContext) {
    SeedInitializedSave();
    // Ignores the value, so any further call of the switch, on or off, would add an entry and
    // break the list.
    save_->onSaveAllowed = [this](bool) { journal_->push_back("SaveOn"); };
    const auto first = Build();
    // Features own their runners; the controller only keeps them while they live.
    const auto profile1 = std::make_shared<NamedRunner>(journal_, "PlayerProfile#1");
    const auto teams1 = std::make_shared<NamedRunner>(journal_, "Teams#1");
    // Both runners are registered before the start, and the journal must repeat this order.
    first->RegisterStartupRunner(profile1);
    first->RegisterStartupRunner(teams1);
    const auto firstStart = Start(*first);
    Pump(firstStart);
    ASSERT_TRUE(firstStart.IsCompleted());
    // Compares shared pointers, so the root must hold this very container.
    EXPECT_EQ(Root::RootContext::Container(), contexts_[0]->Container());

    // The restart: the old context goes, the start scene replaces the main scene, a new context starts.
    contexts_[0]->Dispose();
    // The save and the journal are carried over: the save is still marked as initialised, so the
    // second start is a later run too, and its entries follow the first ones in the same list.
    const auto second = Build();
    const auto profile2 = std::make_shared<NamedRunner>(journal_, "PlayerProfile#2");
    const auto teams2 = std::make_shared<NamedRunner>(journal_, "Teams#2");
    second->RegisterStartupRunner(profile2);
    second->RegisterStartupRunner(teams2);
    const auto secondStart = Start(*second);
    Pump(secondStart);
    ASSERT_TRUE(secondStart.IsCompleted());

    // In each half the runners stand between "SaveOn" and "AdjustExperience". A runner left over
    // from the first context would show as a "#1" name in the second half.
    EXPECT_EQ(*journal_,
              (Journal{"BoardSwitching", "SaveOn", "PlayerProfile#1", "Teams#1", "AdjustExperience",
                       "BoardSwitching", "SaveOn", "PlayerProfile#2", "Teams#2", "AdjustExperience"}));
    EXPECT_EQ(Root::RootContext::Container(), contexts_[1]->Container());
    EXPECT_EQ(Root::RootContext::Container()->Resolve<Root::IGameContextController>(), second);
}

TEST_F(GameContextStartTest, BindsTheSceneScriptsAndPointsTheMetaViewSingletonsAtTheMetaView) {
    const auto controller = Build();
    const auto start = Start(*controller);
    Pump(start);
    ASSERT_TRUE(start.IsCompleted());

    auto& container = *contexts_[0]->Container();
    // Stops the test on null, because the lines below follow this pointer.
    ASSERT_NE(UI::InfoManager::instance, nullptr);
    EXPECT_EQ(container.Resolve<UI::InfoManager>().get(), UI::InfoManager::instance);
    auto* metaView = UI::InfoManager::instance->metaView;
    ASSERT_NE(metaView, nullptr);
    // Must be the component on this very meta view, and not just some object of the right type.
    EXPECT_EQ(VisualProgression::TaskPopup::instance, metaView->GetComponent<VisualProgression::TaskPopup>());
    EXPECT_EQ(UI::NotificationHandler::instance, metaView->GetComponent<UI::NotificationHandler>());
    // The container and the static pointer must agree, or code using one would act on a different
    // popup from code using the other.
    EXPECT_EQ(container.Resolve<VisualProgression::TaskPopup>().get(),
              VisualProgression::TaskPopup::instance);
}

TEST_F(GameContextStartTest, TheBoardsEffectsAndTheTutorialsHandsAreDrawnUnderThePopups) {
    const auto controller = Build();
    const auto start = Start(*controller);
    Pump(start);
    ASSERT_TRUE(start.IsCompleted());

    auto* spawner = VisualEffects::EffectSpawner::instance;
    ASSERT_NE(spawner, nullptr);
    // The hand is only a way in: its parent is the effects layer whose place is being checked.
    auto* hand =
        spawner->SpawnPointer(Platform::Engine::Vector3(1, 1, 0), Platform::Engine::Vector3(), true, nullptr);
    ASSERT_NE(hand, nullptr);
    auto* layer = hand->GetTransform().Parent();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetGameObject().Name(), Root::MainSceneBuilder::EffectsName);
    // Looked up under the layer's own parent, since sibling indexes can be compared only between
    // children of one parent.
    auto* popups = layer->Parent()->Find(Root::MainSceneBuilder::PopupsName);
    ASSERT_NE(popups, nullptr);
    // The lower index is drawn first, so whatever has the higher one covers it.
    EXPECT_LT(layer->GetSiblingIndex(), popups->GetSiblingIndex())
        << "a popup must cover the board's effects";
}

TEST_F(GameContextStartTest, AMissingSingletonObjectIsNotBoundAndItsResolveNamesTheType) {
    // Registered before the start, which loads this scene. It builds the complete main scene and
    // then takes out one script, so a single object is missing.
    Platform::Engine::SceneManager::RegisterScene(
        Root::GameContextController::kMainSceneName, Root::GameContextController::kMainSceneBuildIndex,
        [](Platform::Engine::Scene) {
            Root::MainSceneBuilder::Build();
            Platform::Engine::Object::DestroyImmediate(
                Platform::Engine::Object::FindObjectOfType<Shop::ShopManager>(true));
        });
    const auto controller = Build();
    const auto start = Start(*controller);
    Pump(start);
    ASSERT_TRUE(start.IsCompleted());
    // A missing ShopManager does not fail the start; it shows only when somebody resolves it.
    start.Result();

    auto& container = *contexts_[0]->Container();
    EXPECT_FALSE(container.HasBinding<Shop::ShopManager>());
    try {
        (void)container.Resolve<Shop::ShopManager>();
        FAIL() << "resolved an unbound scene script";
    } catch (const Platform::Di::ResolveException& exception) {
        // The message has to carry the type's name, so that whoever reads the error learns which
        // script is absent.
        EXPECT_NE(std::string(exception.what()).find("ShopManager"), std::string::npos) << exception.what();
    }
}

TEST_F(GameContextStartTest, AFirstRunWithoutABoardSetUpEndsTheStartBeforeSavingIsOn) {
    // The save is left empty, which makes this a first run, the case that asks for the board
    // set-up.
    boardSetup_->noConfig = true;
    save_->onSaveAllowed = [this](bool) { journal_->push_back("SaveOn"); };
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start);

    // A start that ends in an exception is still complete; the error comes out of Result.
    ASSERT_TRUE(start.IsCompleted());
    try {
        start.Result();
        FAIL() << "the start went on without an initial board";
    } catch (const Board::BoardException& exception) {
        EXPECT_STREQ(exception.what(), "Unable to setup the initial board: No config available.");
    }
    // Empty means more than a missing "SaveOn": discoveries and board switching did not run
    // either.
    EXPECT_TRUE(journal_->empty()) << "the start went on past the board set-up";
}

// Describes a change to the main scene, which has one task popup of its own. Extra popups are
// added beside it and removeThePopup takes it away, so {1, false} leaves two and {0, true} leaves
// none.
struct TaskPopupCase {
    const char* name;
    int extraPopups;
    bool removeThePopup;
};

class TaskPopupCountTest : public GameContextStartTest,
                           public ::testing::WithParamInterface<TaskPopupCase> {};

TEST_P(TaskPopupCountTest, AnythingButOneTaskPopupEndsTheStart) {
    const auto& scene = GetParam();
    // The scene function runs later, when the start loads the scene, so it carries its own copy of
    // the case.
    Platform::Engine::SceneManager::RegisterScene(
        Root::GameContextController::kMainSceneName, Root::GameContextController::kMainSceneBuildIndex,
        [scene](Platform::Engine::Scene) {
            Root::MainSceneBuilder::Build();
            for (int extra = 0; extra < scene.extraPopups; ++extra) {
                Platform::Engine::GameObject::Create("ExtraTaskPopup")
                    ->AddComponent<VisualProgression::TaskPopup>();
            }
            // In the "Missing" case no extras were added, so the popup found here is the scene's
            // own.
            if (scene.removeThePopup) {
                Platform::Engine::Object::DestroyImmediate(
                    Platform::Engine::Object::FindObjectOfType<VisualProgression::TaskPopup>(true));
            }
        });
    save_->onSaveAllowed = [this](bool) { journal_->push_back("SaveOn"); };
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start);

    ASSERT_TRUE(start.IsCompleted());
    // Two popups must fail the lookup just as none does.
    EXPECT_THROW(start.Result(), Platform::Engine::ObjectLookupException);
    // The lookup has to come before the board set-up and the discoveries too, since either would
    // have left an entry.
    EXPECT_TRUE(journal_->empty()) << "saving was turned on";
}

// The last argument turns each case's name into the end of the test's name, so the names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, TaskPopupCountTest,
                         ::testing::Values(TaskPopupCase{"Doubled", 1, false},
                                           TaskPopupCase{"Missing", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarnwick::Quillmoor::Testing
