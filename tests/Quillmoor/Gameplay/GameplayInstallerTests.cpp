/*
 * Builds the gameplay installer's bindings in a container and checks what they resolve to for a
 * given JSON configuration. The fixture points the application at a temporary folder, stores a
 * configuration hash in the preferences and writes the document under the file name that carries
 * the same hash. Install then supplies the services the installer expects from outside, runs it
 * and resolves the roots, after which a test resolves types by interface or class. Configuration
 * tables are read on resolve, so a missing or bad row shows up in the captured log at that moment.
 * The log capture and the save controller belong to the fixture and are shared by the containers a
 * test makes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Advertisement/IGlobalAdConfig.h"
#include "Quillmoor/Backpack/BackpackSettings.h"
#include "Quillmoor/Board/GameBoardSettings.h"
#include "Quillmoor/Board/IGameBoardSettings.h"
#include "Quillmoor/DynamicBundles/IGlobalDynamicBundleConfig.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventsConfig.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/GameplayInstaller.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettings.h"
#include "Quillmoor/Gameplay/RecordingSaveController.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Gameplay/Settings/PlayerInitialConfig.h"
#include "Quillmoor/Gameplay/Settings/PromptTutorialSettings.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Signals/PlayerStateChangedSignal.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/ItemAggregateProxy.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigDeserializer.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigLoaderProvider.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationSettings.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfigExtensions.h"
#include "Quillmoor/Social/GetSocial/ReferralUsersUpdatedSignal.h"
#include "Support/EngineFixture.h"
#include "Support/FakeApplicationEvents.h"
#include "Support/RecordingAnalytics.h"
#include "Support/RecordingGoogleAnalyticsController.h"

namespace Tarnwick::Quillmoor::Gameplay {
namespace {

using Platform::Engine::LogType;

// A sound built without a weight plays at 1, and an explicit weight such as 3 is kept as given.
TEST(PlaySoundSignalTest, WeightDefaultsToOne) {
    const Signals::PlaySoundSignal plain(SoundDefinitions::SoundType::ButtonClick);
    EXPECT_EQ(plain.SoundType, SoundDefinitions::SoundType::ButtonClick);
    EXPECT_FLOAT_EQ(plain.Weight, 1.0F);
    const Signals::PlaySoundSignal merge(SoundDefinitions::SoundType::Merge, 3.0F);
    EXPECT_FLOAT_EQ(merge.Weight, 3.0F);
    // Pins the number behind the enumerator, so a change in the enum's order or values that moves
    // it fails here.
    EXPECT_EQ(static_cast<int>(SoundDefinitions::SoundType::BackgroundMusic), 28);
}

// GoogleTest constructs a new fixture for each test, so the folder, application, log capture and
// recorded saves start fresh. The log handler is the exception: it is set through static calls and
// has to be put back by hand.
class GameplayInstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::ApplicationOptions options;
        options.dataDir = data.Path();
        options.headless = true;
        options.logToFile = false;
        app = std::make_unique<Platform::Engine::Application>(options);
        // The current handler has to be fetched before it is replaced, because TearDown has no
        // other way to get it back.
        previous = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs);
        // The value must match the file name in WriteDocument: hash "h1" goes with Config-h1.json.
        // Change one without the other and the documents written by the tests are no longer the
        // ones looked up.
        Platform::Engine::PlayerPrefs::SetString("gameConfig.hash", "h1");
    }
    // Puts back the handler that SetUp replaced; otherwise later tests in the same process would
    // keep logging into this test's capture.
    void TearDown() override { Platform::Engine::Debug::SetLogHandler(previous); }

    // Replaces the whole document. A test may call it again after Install to change what a later
    // first read will find.
    void WriteDocument(const std::string& text) {
        const auto file = data.Path() / "Configs" / "Config-h1.json";
        // Creates the Configs folder on the first call and does nothing when it already exists, so
        // repeated writes are fine.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the text is on disk before the method returns. Truncation keeps the tail of a longer
        // earlier document from surviving.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    // Writes the document, then builds a new container around it. Calling it twice in one test
    // gives two separate containers, but they share the file, the log capture and the save
    // controller, so log counts add up over both.
    std::shared_ptr<Platform::Di::Container> Install(const std::string& document) {
        WriteDocument(document);
        auto container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        // The invite service's signal, declared by the application context.
        container->DeclareSignal<Social::ReferralUsersUpdatedSignal>();
        // The controller gets its settings and four null collaborators. Tests must therefore stay
        // with configuration that can be read from the local file without them.
        auto controller = std::make_shared<OnlinePlay::ConfigurationController>(
            std::make_shared<OnlinePlay::ConfigurationSettings>(), nullptr, nullptr, nullptr, nullptr);
        container->Bind<OnlinePlay::ConfigFactory>().FromInstance(std::make_shared<OnlinePlay::ConfigFactory>(
            std::make_shared<OnlinePlay::ConfigLoaderProvider>(controller),
            std::make_shared<OnlinePlay::ConfigDeserializer>()));
        // Binds the fixture's own instance, so a test can look at the recorded save requests after
        // code inside the container has made them.
        container->Bind<GameSave::IGameSaveController>().FromInstance(saveController);
        // What the application context gives the player analytics.
        container->Bind<Analytics::IAnalyticsController>().FromInstance(
            std::make_shared<Tarnwick::Quillmoor::Testing::RecordingAnalytics>());
        container->Bind<Analytics::Google::IGoogleAnalyticsController>().FromInstance(
            std::make_shared<Tarnwick::Quillmoor::Testing::RecordingGoogleAnalyticsController>());
        container->Bind<PlayerLoop::IApplicationPauseChangedEngineEventMediator>().FromInstance(
            std::make_shared<Tarnwick::Quillmoor::Testing::FakeApplicationEvents>());
        // Runs after the bindings above, which stand for what the surrounding context provides,
        // and before the roots are resolved, so that the roots can find both sets.
        container->Install<GameplayInstaller>();
        container->ResolveRoots();
        return container;
    }

    // Declared before the application and so destroyed after it: members go in reverse order, and
    // the folder has to outlive the application that uses it as its data directory.
    Platform::Testing::TempFolder data;
    std::unique_ptr<Platform::Engine::Application> app;
    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous;
    std::shared_ptr<Testing::RecordingSaveController> saveController =
        std::make_shared<Testing::RecordingSaveController>();
};

// The recorder keeps one bool per request, false meaning unforced. Comparing with the exact list
// {false} also proves that installing and resolving the roots requested no save of their own. The
// second signal brings the count to two, so requests are not merged.
TEST_F(GameplayInstallerTest, PlayerStateChangeRequestsOneUnforcedSave) {
    auto container = Install("{}");
    container->Resolve<Platform::Di::SignalBus>()->Fire(Signals::PlayerStateChangedSignal{});
    EXPECT_EQ(saveController->saves, std::vector<bool>{false});
    container->Resolve<Platform::Di::SignalBus>()->Fire(Signals::PlayerStateChangedSignal{});
    EXPECT_EQ(saveController->saves.size(), 2u);
}

TEST_F(GameplayInstallerTest, EventAggregateIsOneObjectWhileRowsAreSeparateCopies) {
    auto container = Install(R"({"EventsConfig":[{"Identifier":"spring"},{"Identifier":"summer"}]})");
    const auto aggregate = container->Resolve<Events::IEventsConfig>();
    EXPECT_EQ(container->Resolve<Events::IEventsConfig>(), aggregate);

    using Rows = std::vector<std::shared_ptr<const Events::IEventConfig>>;
    // The list is resolved as a type of its own, apart from the aggregate that holds the same
    // events.
    const auto rows = container->Resolve<Rows>();
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1]->Identifier(), "summer");
    const auto& own = aggregate->Configs();
    ASSERT_EQ(own.size(), 2u);
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(own[i]->Identifier(), (*rows)[i]->Identifier());
        // Same identifiers at different addresses: code that takes rows from the list must match
        // them with the aggregate's by identifier, never by pointer.
        EXPECT_NE(own[i].get(), (*rows)[i].get());
    }
}

// The tables exist here but are empty arrays. Each one is reported as an exception in the log
// while the resolve still succeeds, and the player's starting energy falls back to 0.
TEST_F(GameplayInstallerTest, TablesWithoutTheirRowLogAnErrorAndUseDefaults) {
    auto container = Install(R"({"PlayerInitialProfileData":[],"GlobalData":[],"BackpackData":[]})");
    EXPECT_EQ(container->Resolve<Settings::PlayerInitialConfig>()->StartingEnergy, 0);
    // The quotation marks are part of the searched text, so the table name has to match as a
    // whole. A count of 1 also shows that the table was reported once, not on each step of the
    // resolve.
    EXPECT_EQ(logs->Count(LogType::Exception, "\"PlayerInitialProfileData\""), 1);
    (void)container->Resolve<Advertisement::IGlobalAdConfig>();
    EXPECT_EQ(logs->Count(LogType::Exception, "\"GlobalData\""), 1);
    (void)container->Resolve<Backpack::BackpackSettings>();
    EXPECT_EQ(logs->Count(LogType::Exception, "\"BackpackData\""), 1);
}

// Two rows are given and the first wins: the unlock level is 8, not the 1 of the second row. An
// empty table yields zeros and no rewards, and is logged as a warning, unlike the tables above
// that log an exception.
TEST_F(GameplayInstallerTest, TheInviteRewardsComeFromTheFirstRowOrAreNone) {
    auto container = Install(R"({"IncentivizedInvitesData":[{"UnlockLevel":8,"PopupCooldownSeconds":86400,
        "Rewards":[{"UsersRequiredForReward":3,"MaxEnergyIncrement":10},{"UsersRequiredForReward":5,
        "MaxEnergyIncrement":20}]},{"UnlockLevel":1}]})");
    const auto settings = container->Resolve<IncentivizedInvites::IncentivizedInvitesSettings>();
    EXPECT_EQ(settings->UnlockLevel, 8);
    EXPECT_EQ(settings->PopupCooldownSeconds, 86400);
    ASSERT_EQ(settings->Rewards.size(), 2u);
    EXPECT_EQ(settings->Rewards[1].UsersRequiredForReward, 5);
    EXPECT_EQ(settings->Rewards[1].MaxEnergyIncrement, 20);
    EXPECT_EQ(container->Resolve<IncentivizedInvites::IncentivizedInvitesAggregate>()->GetAllRewards().size(),
              2u);

    // The container is a temporary that dies with this statement. The settings live on because the
    // resolved shared pointer keeps them.
    const auto none = Install(R"({"IncentivizedInvitesData":[]})")
                          ->Resolve<IncentivizedInvites::IncentivizedInvitesSettings>();
    EXPECT_EQ(none->UnlockLevel, 0);
    EXPECT_EQ(none->PopupCooldownSeconds, 0);
    EXPECT_TRUE(none->Rewards.empty());
    EXPECT_EQ(logs->Count(LogType::Warning, "\"IncentivizedInvitesData\""), 1);
}

// Installs with a starting energy of 5, then rewrites the file before anything is resolved.
// Reading 80 proves that neither the installer nor ResolveRoots had read the table already; a
// binding that loads eagerly would return 5. The second row's 1 is ignored.
TEST_F(GameplayInstallerTest, ConfigurationIsReadWhenFirstAskedFor) {
    auto container = Install(R"({"PlayerInitialProfileData":[{"StartingEnergy":5}]})");
    WriteDocument(R"({"PlayerInitialProfileData":[{"StartingEnergy":80},{"StartingEnergy":1}],
                     "GlobalData":[{"OutOfEnergyShopIdentifier":"energy_pack"}]})");
    EXPECT_EQ(container->Resolve<Settings::PlayerInitialConfig>()->StartingEnergy, 80);
    EXPECT_EQ(container->Resolve<Settings::GlobalGameConfig>()->OutOfEnergyShopIdentifier, "energy_pack");
    EXPECT_EQ(logs->Count(LogType::Exception), 0);
}

// The prompt limits sit inside the global row. When the row is there but lacks the
// CollectionTutorial member, the limits become 3 prompts and level 5 rather than zeros.
TEST_F(GameplayInstallerTest, TheCollectionPromptSettingsComeFromTheGlobalRowOrTheirDefaults) {
    auto container = Install(
        R"({"GlobalData":[{"CollectionTutorial":{"MaxPromptTimes":7,"MaxPlayerLevelToPromptAt":2}}]})");
    const auto settings = container->Resolve<PromptTutorialSettings>();
    EXPECT_EQ(settings->MaxPromptTimes, 7);
    EXPECT_EQ(settings->MaxPlayerLevelToPromptAt, 2);

    const auto defaults = Install(R"({"GlobalData":[{}]})")->Resolve<PromptTutorialSettings>();
    EXPECT_EQ(defaults->MaxPromptTimes, 3);
    EXPECT_EQ(defaults->MaxPlayerLevelToPromptAt, 5);
}

TEST_F(GameplayInstallerTest, TheDynamicBundleSettingsAreNoneWithoutTheirMember) {
    using Settings =
        Tarnwick::Common::Option<std::shared_ptr<const DynamicBundles::IGlobalDynamicBundleConfig>>;
    // The option is unwrapped to a plain pointer, null when empty, so that the assertion below can
    // stop the test before the pointer is used.
    const auto present = Install(R"({"GlobalData":[{"DynamicBundleSettings":
        {"BundlesUnlockLevel":9,"ReappearIntervalSeconds":86400}}]})")
                             ->Resolve<Settings>()
                             ->GetOrElse(nullptr);
    ASSERT_TRUE(present);
    EXPECT_EQ(present->BundlesUnlockLevel(), 9);
    EXPECT_EQ(present->ReappearIntervalSeconds(), 86400);
    // The member exists but leaves this value out, so it reads 0; an absent member gives an empty
    // option instead, as the last line checks.
    EXPECT_EQ(present->PopupCooldownSeconds(), 0);
    EXPECT_FALSE(Install(R"({"GlobalData":[{}]})")->Resolve<Settings>()->HasValue());
}

TEST_F(GameplayInstallerTest, BoardSettingsUseTheGlobalDropTable) {
    auto container = Install(R"({"GlobalData":[{"MergeDropTable":{"Drops":[
        {"DropChance":0.5,"MinPlayerLevel":1,"MinItemLevel":2,"Item":"Coin1"},
        {"DropChance":0.1,"MinPlayerLevel":3,"MinItemLevel":1,"Item":"Gem1"}]}}]})");
    const auto settings = container->Resolve<Board::GameBoardSettings>();
    EXPECT_EQ(settings->GetDropTable().size(), 2u);
    // The cast makes both sides pointers to the interface, so equal addresses mean that class and
    // interface resolve to one object and share one drop table.
    EXPECT_EQ(static_cast<Board::IGameBoardSettings*>(settings.get()),
              container->Resolve<Board::IGameBoardSettings>().get());
}

TEST_F(GameplayInstallerTest, LevelTableAndControllerComeFromTheLevelInstaller) {
    auto container = Install(R"({"LevelUpData":[{"Level":1,"Experience":10},{"Level":2,"Experience":20}]})");
    const auto table = container->Resolve<PlayerLevel::PlayerLevelTable>();
    // Has to be an assertion: MatchSome runs its callback just when there is a value, so with an
    // empty option the size check would be skipped silently.
    ASSERT_TRUE(table->HasValue());
    table->MatchSome([](const auto& rows) { EXPECT_EQ(rows.size(), 2u); });

    const auto controller = container->Resolve<PlayerLevel::IPlayerLevelController>();
    // Both sides are brought to the same const base before comparing. The controller and the
    // aggregate must be one object, or readers of the aggregate could see another level state than
    // the controller's.
    EXPECT_EQ(std::static_pointer_cast<const PlayerLevel::IPlayerLevelAggregate>(controller),
              std::static_pointer_cast<const PlayerLevel::IPlayerLevelAggregate>(
                  container->Resolve<PlayerLevel::IPlayerLevelAggregate>()));
    // Without a general sub-save the player is at level 0, so the level-1 row applies.
    EXPECT_EQ(controller->GetRequiredExperienceForNextLevel(), 10);
}

// A document without LevelUpData gives an empty option, not an empty list, and the controller must
// accept that when it is constructed.
TEST_F(GameplayInstallerTest, WithoutLevelTableTheControllerStillBuilds) {
    auto container = Install("{}");
    EXPECT_FALSE(container->Resolve<PlayerLevel::PlayerLevelTable>()->HasValue());
    EXPECT_NE(container->Resolve<PlayerLevel::IPlayerLevelController>(), nullptr);
}

// The middle row has text where a number belongs. It is dropped and logged, and the rows around it
// are kept.
TEST_F(GameplayInstallerTest, TheTaskCatalogueLeavesOutBadRowsAndIsTheOneTheQueriesAsk) {
    auto container =
        Install(R"({"TaskData":[{"Type":"A","Level":1},{"Type":"A","Level":"x"},{"Type":"A","Level":2}]})");
    const auto assets = container->Resolve<Tasks::TaskDataAssets>();
    ASSERT_EQ(assets->Assets.size(), 2u);
    // Row numbers in the message count from zero, so row 1 is the second entry of the table.
    EXPECT_EQ(logs->Count(LogType::Exception, "Row 1 of the table \"TaskData\""), 1);
    const auto settings = container->Resolve<Tasks::ITaskSettingsAggregate>();
    EXPECT_EQ(std::static_pointer_cast<Tasks::ITaskSettingsAggregate>(
                  container->Resolve<Tasks::TaskSettingsAggregate>()),
              settings);
    // An identifier is the type followed by the level, here "A" and 2. The row stood at index 2 in
    // the document and moves to index 1 once the bad one is left out. Comparing pointers shows
    // that the queries hand out the catalogue's own object.
    EXPECT_EQ(settings->GetTaskByIdentifier("A2"), assets->Assets[1]);
}

// The document is empty, so the chain answers cannot come from the configuration. The two Marla
// chains take different roles, one building the house and the other moving in, while the Tilda
// chain has neither.
TEST_F(GameplayInstallerTest, TheShippedChainSettingsRewardMarlasHouseChainsWithHerHouse) {
    auto container = Install("{}");
    const auto chains = container->Resolve<Tasks::TaskChainAggregate>();
    EXPECT_TRUE(chains->IsCharacterHouseBuildChain("MarlaHouse"));
    EXPECT_TRUE(chains->IsCharacterMoveInChain("MarlaWarming"));
    EXPECT_FALSE(chains->IsCharacterHouseBuildOrWarmingChain("TildaRenovates"));
    // Stops the test on a missing sprite, since the next line goes through the pointer.
    ASSERT_NE(chains->GetCompletionRewardSprite("MarlaWarming"), nullptr);
    EXPECT_EQ(chains->GetCompletionRewardSprite("MarlaWarming")->Key(), "Characters/Marla/House");
    EXPECT_EQ(logs->Count(LogType::Exception), 0);
}

// Resolving by class and by interface must give the same object; two proxies could each stand for
// a different aggregate.
TEST_F(GameplayInstallerTest, ItemAggregateProxyIsTheOneItemAggregate) {
    auto container = Install("{}");
    const auto proxy = container->Resolve<Items::ItemAggregateProxy>();
    EXPECT_EQ(static_cast<Items::IItemAggregate*>(proxy.get()),
              container->Resolve<Items::IItemAggregate>().get());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay
