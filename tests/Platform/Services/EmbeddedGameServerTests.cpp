#include <gtest/gtest.h>

#include <fstream>

#include "GameServerHarness.h"
#include "Platform/Services/GameServer/EmbeddedGameServer.h"
#include "Platform/Services/GameServer/TransportException.h"

namespace Platform::Services::GameServer::Testing {
namespace {

class EmbeddedGameServerTest : public ::testing::Test {
protected:
    void SetUp() override { EmbeddedGameServer::Reset(); }
    void TearDown() override { EmbeddedGameServer::Reset(); }
    Platform::Testing::FrameHost host;
};

TEST_F(EmbeddedGameServerTest, PlaysOfflineWithTheConfiguredFolders) {
    ScratchFolder data;
    Quillmoor::Server::ServerSettings settings;
    settings.DataDirectory = data.Path();
    settings.ContentDirectory = SourceContent();
    settings.ServerKey = "EmbeddedKey1";
    EmbeddedGameServer::Configure(settings);

    ClientOptions options;
    options.ServerKey = "EmbeddedKey1";
    const auto first = Client::CreateEmbedded(options);
    const auto second = Client::CreateEmbedded(options);
    const auto session = host.PumpUntilComplete(first->AuthenticateDeviceAsync("device-embedded-1"));
    EXPECT_TRUE(session->Created());
    EXPECT_EQ(host.PumpUntilComplete(second->AuthenticateDeviceAsync("device-embedded-1"))->UserId(),
              session->UserId());
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "gameserver.sqlite"));
}

TEST_F(EmbeddedGameServerTest, SettingsThatCannotBeReadFailEveryCallWithTheReason) {
    ScratchFolder data;
    ScratchFolder content;
    std::ofstream(content.Path() / "online-play.json") << R"({"Development":{"Key":"x"}})";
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
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "gameserver.sqlite"));
}

}  // namespace
}  // namespace Platform::Services::GameServer::Testing
