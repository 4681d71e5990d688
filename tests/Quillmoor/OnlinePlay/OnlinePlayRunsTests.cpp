#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "OnlinePlayTestSupport.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Platform/Services/GameServer/ConfigDocumentHash.h"
#include "Platform/Services/GameServer/EmbeddedGameServer.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationInstaller.h"
#include "Quillmoor/OnlinePlay/OnlinePlayCloudDetailsAggregate.h"
#include "Quillmoor/OnlinePlay/OnlinePlayInstaller.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/IRemoteConfig.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/RemoteConfigInstaller.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Support/ServerFixture.h"
#include "server/GameServerDatabase.h"
#include "server/ServerSettings.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {
namespace {

// Lets code that listens for application pauses be built and subscribe, while nothing in these
// tests raises the event.
class NoPauses final : public PlayerLoop::IApplicationPauseChangedEngineEventMediator {
public:
    Platform::Event<bool>& OnApplicationPauseChanged() override { return changed; }
    Platform::Event<bool> changed;
};

// Opens the database read-only, so that counting cannot create a missing file. A failed open,
// prepare or step gives -1, which keeps "could not look" apart from "no users".
int CountUsers(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed as
        // well. Closing null does nothing.
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM users", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int(statement, 0);
    }
    // The statement goes before the connection, because sqlite3_close refuses to close while a
    // statement is still open. After a failed prepare the pointer is null and finalizing it does
    // nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

// Holds copies of the strings, so they can be compared after the run's container and application
// are gone.
struct RunResult {
    std::string userId;
    std::string configHash;
};

// The game's online part as the application context wires it, on the running application's data folder.
std::shared_ptr<Platform::Di::Container> OnlinePart() {
    auto container = Platform::Di::Container::Create();
    container->Bind<Platform::Async::CancellationToken>().FromInstance(Platform::Async::CancellationToken());
    container->Bind<Tarnwick::UI::IUIRootController>().FromInstance(
        std::make_shared<RecordingUIRootController>());
    container->Bind<Analytics::IAnalyticsController>().FromInstance(
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>());
    container->Bind<FirebaseClientModel>().AsSingle();
    container->Bind<Diagnostics::CrashlyticsInfoProvider>().AsSingle();
    container->Bind<PlayerLoop::IApplicationPauseChangedEngineEventMediator>().FromInstance(
        std::make_shared<NoPauses>());
    // This object comes from a static accessor, while the recorders above are made anew for each
    // container.
    container->Bind<Platform::Services::Firebase::FirebaseRemoteConfig>().FromInstance(
        Platform::Services::Firebase::FirebaseRemoteConfig::DefaultInstance());
    container->Install<Platform::Di::SignalBusInstaller>();
    container->Install<RemoteConfigInstaller>();
    container->Install<OnlinePlayInstaller>();
    container->Install<ConfigurationInstaller>();
    return container;
}

// The content folder is the one from which the first test reads game-config.json to work out the
// hash it expects.
Platform::Engine::ApplicationOptions AppOptions(const std::filesystem::path& data) {
    Platform::Engine::ApplicationOptions options;
    options.dataDir = data;
    options.contentDir = Platform::Testing::ServerProcess::SourceContentDirectory();
    options.headless = true;
    options.logToFile = false;
    return options;
}

// Lets calls still on their way land, so nothing outlives the run.
void Settle(Platform::Testing::FrameHost& host) {
    auto& scheduler = Platform::Async::Scheduler::Main();
    // Stops as soon as no job is pending and nothing is posted. The cap of 200 rounds with waits
    // of 20 ms comes to about 4 seconds, so a stuck job cannot hang the test.
    for (int frame = 0;
         frame < 200 && (Platform::Async::PendingWorkerJobs() > 0 || scheduler.PostedCount() > 0); ++frame) {
        scheduler.WaitForPosted(std::chrono::milliseconds(20));
        host.RunFrame();
    }
}

// One start of the game's online part on `data` with the embedded server, in the start sequence's order:
// remote values, connection, configuration update.
RunResult RunOnce(const std::filesystem::path& data) {
    // Declared first and therefore destroyed last, after the container and the frame host that
    // work on top of it.
    Platform::Engine::Application app(AppOptions(data));
    Platform::Testing::FrameHost host;
    // The second run has to find its account through the data folder, not through a server still
    // held in memory from the first.
    Platform::Services::GameServer::EmbeddedGameServer::Reset();

    const auto container = OnlinePart();
    host.PumpUntilComplete(container->Resolve<IRemoteConfig>()->UpdateValues({}));
    const auto session = host.PumpUntilComplete(container->Resolve<IOnlinePlayService>()->Connect({}));
    const auto configurations = container->Resolve<ConfigurationController>();
    host.PumpUntilComplete(configurations->UpdateConfigurations({}));
    // Has to come before the resets, or a call still on its way could land after its server has
    // been reset.
    Settle(host);
    Platform::Services::GameServer::EmbeddedGameServer::Reset();
    Platform::Services::Firebase::FirebaseStandIn::Reset();
    // A failed connection leaves the session null and gives an empty user id, which the test
    // checks for.
    return {session ? session->UserId() : "", configurations->ResolvedConfigHash()};
}

TEST(OnlinePlayRunsTest, TwoStartsOnOneDataFolderKeepOneAccountAndOneConfigurationFile) {
    Platform::Testing::TempFolder data;
    Platform::Services::Firebase::FirebaseStandIn::Reset();
    const RunResult first = RunOnce(data.Path());

    // The expected hash is worked out from the source file itself, so the check does not lean on
    // what the run reported.
    const std::string expectedHash = Platform::Services::GameServer::ConfigDocumentHash(
        Platform::Engine::Files::ReadAllText(Platform::Testing::ServerProcess::SourceContentDirectory() /
                                             "game-config.json")
            .text);
    EXPECT_EQ(first.configHash, expectedHash);
    const auto file = data.Path() / "Configs" / ("Config-" + expectedHash + ".json");
    ASSERT_TRUE(std::filesystem::exists(file));
    // Taken between the two runs. If the second start wrote the file again, even with the same
    // content, the time would differ.
    const auto written = std::filesystem::last_write_time(file);

    const RunResult second = RunOnce(data.Path());

    // Without this check two failed connections would pass the next comparison, since two empty
    // ids are equal.
    EXPECT_FALSE(first.userId.empty());
    EXPECT_EQ(second.userId, first.userId);
    EXPECT_EQ(CountUsers(data.Path() / ::Quillmoor::Server::GameServerDatabase::FileName), 1);
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    {
        // The applications opened by RunOnce have ended, so a new one is opened on the folder to
        // read the stored preference back from it.
        Platform::Engine::Application app(AppOptions(data.Path()));
        EXPECT_EQ(Platform::Engine::PlayerPrefs::GetString("gameConfig.hash"), expectedHash);
    }
}

// The game open twice on one data folder, against the stand-in process: both starts list the server's gift,
// and only one of them is handed it to credit when both consume.
TEST(OnlinePlayRunsTest, TwoRunsOnOneDataFolderAreHandedAServerGiftOnce) {
    Platform::Testing::TempFolder data;
    Platform::Services::Firebase::FirebaseStandIn::Reset();
    Platform::Engine::Application app(AppOptions(data.Path()));
    const std::string device = Platform::Engine::DeviceInfo::DeviceUniqueIdentifier();
    const auto seed = data.Path() / "seed.json";
    // The raw string is split around the device id. For a device "abc" it gives
    // {"devices":{"abc":{"gifts":[...]}}}, with one gift of 50 Coins for the device both runs log
    // in with.
    ASSERT_TRUE(Platform::Engine::Files::WriteAllText(
                    seed, R"({"devices":{")" + device +
                              R"(":{"gifts":[{"id":"Coins","amount":50,"type":"resource"}]}}})")
                    .ok);
    Platform::Testing::ServerProcess::Options options;
    options.Arguments = {"--seed", seed.string()};
    const auto key = ::Quillmoor::Server::ServerSettings::ReadServerKey(
        Platform::Testing::ServerProcess::SourceContentDirectory() / "online-play.json");
    ASSERT_TRUE(key) << key.Error();
    options.ServerKey = key.Value();
    Platform::Testing::ServerProcess server(options);
    ASSERT_TRUE(server.IsListening()) << server.Output();
    // Has to be set before either container connects. The setting is static and outlives both
    // containers, so it is cleared at the end.
    ASSERT_TRUE(OnlinePlayCloudDetailsAggregate::SetServerUrl(server.BaseUrl()));

    Platform::Testing::FrameHost host;
    const auto first = OnlinePart();
    const auto second = OnlinePart();
    std::vector<std::shared_ptr<IOnlinePlayController>> runs;
    // Both runs list their gifts before either one consumes. Consuming inside this loop would take
    // the gift away before the second run had seen it.
    for (const auto& run : {first, second}) {
        ASSERT_TRUE(host.PumpUntilComplete(run->Resolve<IOnlinePlayService>()->Connect({})));
        runs.push_back(run->Resolve<IOnlinePlayController>());
        const auto listed = host.PumpUntilComplete(runs.back()->GetGifts({}));
        ASSERT_TRUE(listed.HasValue());
        // An ASSERT inside the lambda leaves only the lambda, not the test.
        listed.MatchSome([](const std::shared_ptr<const IGiftResponse>& gifts) {
            ASSERT_EQ(gifts->Gifts().size(), 1u);
            EXPECT_EQ(gifts->Gifts()[0].Id, "Coins");
        });
    }
    // Gifts from both runs go into one list, so the check holds whichever run gets the gift: 1 + 0
    // and 0 + 1 pass, 1 + 1 fails.
    std::vector<GiftModel> credited;
    for (const auto& run : runs) {
        for (auto& gift : host.PumpUntilComplete(run->ConsumeGifts({}))) {
            credited.push_back(std::move(gift));
        }
    }
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0].Amount, 50);
    Settle(host);
    OnlinePlayCloudDetailsAggregate::ClearServerUrl();
    Platform::Services::Firebase::FirebaseStandIn::Reset();
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
