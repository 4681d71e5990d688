#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "OnlinePlayTestSupport.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Services/GameServer/EmbeddedGameServer.h"
#include "Quillmoor/OnlinePlay/OnlinePlayInstaller.h"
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

// One start of the game's online part on `data` with the embedded server, as the application context
// wires it; returns the user it connected as.
std::string RunOnce(const std::filesystem::path& data) {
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
    container->Install<OnlinePlayInstaller>();

    const auto session = host.PumpUntilComplete(container->Resolve<IOnlinePlayService>()->Connect({}));
    auto& scheduler = Platform::Async::Scheduler::Main();
    for (int frame = 0;
         frame < 200 && (Platform::Async::PendingWorkerJobs() > 0 || scheduler.PostedCount() > 0); ++frame) {
        scheduler.WaitForPosted(std::chrono::milliseconds(20));
        host.RunFrame();
    }
    Platform::Services::GameServer::EmbeddedGameServer::Reset();
    return session ? session->UserId() : "";
}

TEST(OnlinePlayRunsTest, TwoStartsOnOneDataFolderKeepOneAccount) {
    Platform::Testing::TempFolder data;
    const std::string first = RunOnce(data.Path());
    const std::string second = RunOnce(data.Path());

    EXPECT_FALSE(first.empty());
    EXPECT_EQ(second, first);
    EXPECT_EQ(CountUsers(data.Path() / ::Quillmoor::Server::GameServerDatabase::FileName), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
