#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>

#include "GameServerHarness.h"
#include "Platform/Services/GameServer/HttpTransport.h"
#include "Support/ServerFixture.h"

namespace Platform::Services::GameServer::Testing {
namespace {

TEST(QuillmoorServer, ServesOnLoopbackAndStopsCleanlyOnSigterm) {
    Platform::Testing::ServerProcess process;
    ASSERT_TRUE(process.IsListening()) << process.Output();

    Platform::Testing::FrameHost host;
    auto logger = std::make_shared<RecordingLogger>();
    auto options = ClientOptions::FromUrl(process.BaseUrl());
    ASSERT_TRUE(options);
    options->ServerKey = process.ServerKey();
    options->Logger = logger;
    const auto client = Client::CreateHttp(*options);
    const auto session = host.PumpUntilComplete(client->AuthenticateDeviceAsync("device-process-01"));
    EXPECT_TRUE(session->Created());
    const auto state = host.PumpUntilComplete(client->RpcAsync(*session, "get-server-state"));
    EXPECT_NE(state.Payload.find("currentEpochSeconds"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(process.DataDirectory() / "gameserver.sqlite"));

    EXPECT_EQ(process.Stop(), 0);
    const std::string output = process.Output();
    EXPECT_NE(output.find("listening on 127.0.0.1:" + std::to_string(process.Port()) + "\n"),
              std::string::npos);
    for (const std::string& secret : {process.ServerKey(), session->AuthToken(), session->RefreshToken()}) {
        EXPECT_EQ(output.find(secret), std::string::npos);
        for (const auto& line : logger->lines) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST(QuillmoorServer, AppliesASeedFileGivenAtStart) {
    ScratchFolder folder;
    const auto seed = folder.Path() / "seed.json";
    std::ofstream(seed)
        << R"({"devices":{"device-process-02":{"gifts":[{"id":"coins","amount":9,"type":"resource"}]}}})";
    Platform::Testing::ServerProcess process({.Arguments = {"--seed", seed.string()}});
    ASSERT_TRUE(process.IsListening()) << process.Output();

    Platform::Testing::FrameHost host;
    auto options = *ClientOptions::FromUrl(process.BaseUrl());
    options.ServerKey = process.ServerKey();
    const auto client = Client::CreateHttp(options);
    const auto session = host.PumpUntilComplete(client->AuthenticateDeviceAsync("device-process-02"));
    const auto gifts = host.PumpUntilComplete(client->RpcAsync(*session, "get-gift"));
    EXPECT_EQ(gifts.Payload, R"({"items":[{"amount":9,"id":"coins","type":"resource"}]})");
}

TEST(QuillmoorServer, RefusesToStartWithoutAKey) {
    ScratchFolder content;
    std::ofstream(content.Path() / "online-play.json") << "{}";
    std::ofstream(content.Path() / "game-config.json") << "{}";
    Platform::Testing::ServerProcess::Options options;
    options.ContentDirectory = content.Path();
    options.ServerKey = "";
    ::testing::TestPartResultArray failures;
    {
        // Starting it is expected to fail; the fixture reports that as a test failure, which is caught here.
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        Platform::Testing::ServerProcess process(options);
        EXPECT_FALSE(process.IsListening());
        EXPECT_EQ(process.Stop(), 1);
        EXPECT_NE(process.Output().find("Key"), std::string::npos) << process.Output();
    }
}

}  // namespace
}  // namespace Platform::Services::GameServer::Testing
