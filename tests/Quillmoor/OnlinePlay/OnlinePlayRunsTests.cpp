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
#include "Platform/Engine/Files.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Platform/Services/GameServer/ConfigDocumentHash.h"
#include "Platform/Services/GameServer/EmbeddedGameServer.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationInstaller.h"
#include "Quillmoor/OnlinePlay/OnlinePlayInstaller.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/IRemoteConfig.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/RemoteConfigInstaller.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Support/ServerFixture.h"
#include "server/GameServerDatabase.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {
namespace {

class NoPauses final : public PlayerLoop::IApplicationPauseChangedEngineEventMediator {
public:
    Platform::Event<bool>& OnApplicationPauseChanged() override { return changed; }
    Platform::Event<bool> changed;
};

int CountUsers(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM users", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

struct RunResult {
    std::string userId;
    std::string configHash;
};

// One start of the game's online part on `data` with the embedded server, as the application context
// wires it and in the start sequence's order: remote values, connection, configuration update.
RunResult RunOnce(const std::filesystem::path& data) {
    Platform::Engine::ApplicationOptions options;
    options.dataDir = data;
    options.contentDir = Platform::Testing::ServerProcess::SourceContentDirectory();
    options.headless = true;
    options.logToFile = false;
    Platform::Engine::Application app(options);
    Platform::Testing::FrameHost host;
    Platform::Services::GameServer::EmbeddedGameServer::Reset();

    auto container = Platform::Di::Container::Create();
    container->Bind<Platform::Async::CancellationToken>().FromInstance(Platform::Async::CancellationToken());
    container->Bind<Tarnwick::UI::IUIRootController>().FromInstance(
        std::make_shared<RecordingUIRootController>());
    container->Bind<Analytics::IAnalyticsController>().FromInstance(
        std::make_shared<RecordingAnalyticsController>());
    container->Bind<FirebaseClientModel>().AsSingle();
    container->Bind<Diagnostics::CrashlyticsInfoProvider>().AsSingle();
    container->Bind<PlayerLoop::IApplicationPauseChangedEngineEventMediator>().FromInstance(
        std::make_shared<NoPauses>());
    container->Bind<Platform::Services::Firebase::FirebaseRemoteConfig>().FromInstance(
        Platform::Services::Firebase::FirebaseRemoteConfig::DefaultInstance());
    container->Install<Platform::Di::SignalBusInstaller>();
    container->Install<RemoteConfigInstaller>();
    container->Install<OnlinePlayInstaller>();
    container->Install<ConfigurationInstaller>();

    host.PumpUntilComplete(container->Resolve<IRemoteConfig>()->UpdateValues({}));
    const auto session = host.PumpUntilComplete(container->Resolve<IOnlinePlayService>()->Connect({}));
    const auto configurations = container->Resolve<ConfigurationController>();
    host.PumpUntilComplete(configurations->UpdateConfigurations({}));
    auto& scheduler = Platform::Async::Scheduler::Main();
    for (int frame = 0;
         frame < 200 && (Platform::Async::PendingWorkerJobs() > 0 || scheduler.PostedCount() > 0); ++frame) {
        scheduler.WaitForPosted(std::chrono::milliseconds(20));
        host.RunFrame();
    }
    Platform::Services::GameServer::EmbeddedGameServer::Reset();
    Platform::Services::Firebase::FirebaseStandIn::Reset();
    return {session ? session->UserId() : "", configurations->ResolvedConfigHash()};
}

TEST(OnlinePlayRunsTest, TwoStartsOnOneDataFolderKeepOneAccountAndOneConfigurationFile) {
    Platform::Testing::TempFolder data;
    Platform::Services::Firebase::FirebaseStandIn::Reset();
    const RunResult first = RunOnce(data.Path());

    const std::string expectedHash = Platform::Services::GameServer::ConfigDocumentHash(
        Platform::Engine::Files::ReadAllText(Platform::Testing::ServerProcess::SourceContentDirectory() /
                                             "game-config.json")
            .text);
    EXPECT_EQ(first.configHash, expectedHash);
    const auto file = data.Path() / "Configs" / ("Config-" + expectedHash + ".json");
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto written = std::filesystem::last_write_time(file);

    const RunResult second = RunOnce(data.Path());

    EXPECT_FALSE(first.userId.empty());
    EXPECT_EQ(second.userId, first.userId);
    EXPECT_EQ(CountUsers(data.Path() / ::Quillmoor::Server::GameServerDatabase::FileName), 1);
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    {
        Platform::Engine::ApplicationOptions options;
        options.dataDir = data.Path();
        options.headless = true;
        options.logToFile = false;
        Platform::Engine::Application app(options);
        EXPECT_EQ(Platform::Engine::PlayerPrefs::GetString("gameConfig.hash"), expectedHash);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
