/*
 * Runs the real game server inside the test process, on scratch folders, and drives it through
 * clients made by CreateEmbedded. The server's configuration is shared by the whole process, so
 * Configure comes before a client is created and the fixture resets it around each test. The
 * second fixture adds a file layer that can refuse opens and writes, plus a captured log, to
 * follow the server as it fails, stands back for a pause and recovers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "GameServerHarness.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Services/GameServer/EmbeddedGameServer.h"
#include "Platform/Services/GameServer/InProcessTransport.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "Platform/Services/GameServer/TransportException.h"
#include "Support/EngineFixture.h"
#include "Support/FaultInjectingVfs.h"

namespace Platform::Services::GameServer::Testing {
namespace {

class EmbeddedGameServerTest : public ::testing::Test {
protected:
    // Clears the shared configuration before and after, so no test runs on a server or folder left
    // by another.
    void SetUp() override { EmbeddedGameServer::Reset(); }
    void TearDown() override { EmbeddedGameServer::Reset(); }

    // The server on `data` with the source tree's content, and a client of it.
    static std::shared_ptr<Client> ConfigureOn(const std::filesystem::path& data) {
        Quillmoor::Server::ServerSettings settings;
        settings.DataDirectory = data;
        settings.ContentDirectory = SourceContent();
        settings.ServerKey = "EmbeddedKey1";
        EmbeddedGameServer::Configure(settings);
        ClientOptions options;
        // The client presents the same key the server was configured with.
        options.ServerKey = "EmbeddedKey1";
        return Client::CreateEmbedded(options);
    }

    Platform::Testing::FrameHost host;
};

TEST_F(EmbeddedGameServerTest, PlaysOfflineWithTheConfiguredFolders) {
    ScratchFolder data;
    const auto first = ConfigureOn(data.Path());
    ClientOptions options;
    options.ServerKey = "EmbeddedKey1";
    const auto second = Client::CreateEmbedded(options);
    const auto session = host.PumpUntilComplete(first->AuthenticateDeviceAsync("device-embedded-1"));
    EXPECT_TRUE(session->Created());
    // The same device reaches the same user through the second client, so both clients work on one
    // store.
    EXPECT_EQ(host.PumpUntilComplete(second->AuthenticateDeviceAsync("device-embedded-1"))->UserId(),
              session->UserId());
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "gameserver.sqlite"));
}

TEST_F(EmbeddedGameServerTest, SettingsThatCannotBeReadFailEveryCallWithTheReason) {
    ScratchFolder data;
    ScratchFolder content;
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Configure runs. It has only a "Development" entry, and the error must name the missing
    // "Production" one.
    std::ofstream(content.Path() / "online-play.json") << R"({"Development":{"Key":"x"}})";
    // Keeps a key set in the environment of the test run from standing in for the missing entry.
    unsetenv("QUILLMOOR_SERVER_KEY");
    EmbeddedGameServer::Configure(data.Path(), content.Path());
    const auto client = Client::CreateEmbedded(ClientOptions{});
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            host.PumpUntilComplete(client->AuthenticateDeviceAsync("device-embedded-1"));
            FAIL() << "expected a TransportException";
        } catch (const TransportException& e) {
            EXPECT_NE(std::string(e.what()).find("\"Production\""), std::string::npos) << e.what();
        }
    }
    // The settings fail before a database is created, so the data folder gains no file.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "gameserver.sqlite"));
}

// The embedded server on a data folder whose device a test spoils, with the log kept.
class EmbeddedGameServerOnAFailingDeviceTest : public EmbeddedGameServerTest {
protected:
    void SetUp() override {
        EmbeddedGameServerTest::SetUp();
        // The old handler is saved before it is replaced, and the capture is in place before the
        // server is configured.
        previous_ = Engine::Debug::GetLogHandler();
        Engine::Debug::SetLogHandler(logs_);
        client_ = ConfigureOn(data_.Path());
    }
    void TearDown() override {
        // The client goes first, then the server, and the log handler is restored last, so
        // messages from shutting down still reach the capture.
        client_.reset();
        EmbeddedGameServerTest::TearDown();
        Engine::Debug::SetLogHandler(previous_);
    }

    // True when the call failed because the server stood back.
    template <class T>
    bool Unavailable(Async::Task<T> call) {
        // Only ServerUnavailableException counts as standing back. Any other exception leaves this
        // method and fails the test.
        try {
            host.PumpUntilComplete(std::move(call));
            return false;
        } catch (const ServerUnavailableException&) {
            return true;
        }
    }
    static void WaitOutThePause() {
        // Sleeps in real time, not frame time, with 100 ms added so the pause has surely passed.
        std::this_thread::sleep_for(InProcessTransport::FirstRetryPause + std::chrono::milliseconds(100));
    }

    ScratchFolder data_;
    // Needs the folder's path, so it is declared after data_ and destroyed before it.
    Platform::Testing::FaultInjectingVfs vfs_{data_.Path()};
    std::shared_ptr<Platform::Testing::LogCapture> logs_ = std::make_shared<Platform::Testing::LogCapture>();
    std::shared_ptr<Engine::IEngineLogHandler> previous_;
    std::shared_ptr<Client> client_;
};

TEST_F(EmbeddedGameServerOnAFailingDeviceTest,
       ADatabaseThatCannotBeOpenedIsOneWarningAndTriedAgainAfterAPause) {
    // Set after the client was configured and still in time for the first call, as the database is
    // not opened until a call needs it.
    vfs_.FailOpens();
    for (int call = 0; call < 3; ++call) {
        EXPECT_TRUE(Unavailable(client_->AuthenticateDeviceAsync("device-embedded-1")));
    }
    // Three failed calls leave one warning, and nothing at error or exception level.
    EXPECT_EQ(logs_->Count(Engine::LogType::Warning, "embedded game server is unavailable"), 1);
    EXPECT_EQ(logs_->Count(Engine::LogType::Error), 0);
    EXPECT_EQ(logs_->Count(Engine::LogType::Exception), 0);

    vfs_.Heal();
    // Within the pause the server is not tried again.
    EXPECT_TRUE(Unavailable(client_->AuthenticateDeviceAsync("device-embedded-1")));
    WaitOutThePause();
    const auto session = host.PumpUntilComplete(client_->AuthenticateDeviceAsync("device-embedded-1"));
    // None of the failed logins reached the store, so this one creates the account.
    EXPECT_TRUE(session->Created());
    EXPECT_EQ(logs_->Count(Engine::LogType::Log, "available again"), 1);
    EXPECT_TRUE(std::filesystem::exists(data_.Path() / "gameserver.sqlite"));
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) {
        // A database that merely could not be opened must not leave a file marked "unreadable"
        // behind.
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos);
    }
}

TEST_F(EmbeddedGameServerOnAFailingDeviceTest, AWriteTheDeviceRefusesMakesTheServerStandBackUntilItHasRoom) {
    const auto session = host.PumpUntilComplete(client_->AuthenticateDeviceAsync("device-embedded-1"));
    const auto save = [&](const std::string& value) {
        return client_->WriteStorageObjectsAsync(
            *session, {ApiWriteStorageObject{"GameState", "Save", value, std::nullopt, 1, std::nullopt}});
    };
    host.PumpUntilComplete(save(R"({"coins":1})"));

    // Zero further writes are allowed, so the next save already fails. The one after it falls
    // within the pause and is refused too, without a second warning.
    vfs_.FailWritesAfter(0);
    EXPECT_TRUE(Unavailable(save(R"({"coins":2})")));
    EXPECT_TRUE(Unavailable(save(R"({"coins":3})")));
    EXPECT_EQ(logs_->Count(Engine::LogType::Warning, "embedded game server is unavailable"), 1);

    vfs_.Heal();
    WaitOutThePause();
    host.PumpUntilComplete(save(R"({"coins":4})"));
    const auto objects = host.PumpUntilComplete(
        client_->ReadStorageObjectsAsync(*session, {{"GameState", "Save", session->UserId()}}));
    ASSERT_EQ(objects.Objects.size(), 1u);
    // The value written after recovery is the one stored; the saves of 2 and 3 were both reported
    // as failed.
    EXPECT_EQ(objects.Objects[0].Value, R"({"coins":4})");
    EXPECT_EQ(logs_->Count(Engine::LogType::Log, "available again"), 1);
}

}  // namespace
}  // namespace Platform::Services::GameServer::Testing
