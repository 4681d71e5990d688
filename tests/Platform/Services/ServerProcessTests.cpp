/*
 * Starts the game server as a process of its own and checks it from outside: its start and exit,
 * its output, its answers and its memory. Tests that expect it to run confirm that it is listening
 * before they connect with its base URL and key. Client calls return tasks, which the tests
 * complete through PumpUntilComplete on a FrameHost. One test also sends a raw request with
 * httplib, which blocks until the answer is there and needs no pumping.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "Platform/Core/Gzip.h"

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
    // The recording logger keeps the client's own lines, which are searched below together with
    // the server's output.
    options->Logger = logger;
    const auto client = Client::CreateHttp(*options);
    const auto session = host.PumpUntilComplete(client->AuthenticateDeviceAsync("device-process-01"));
    EXPECT_TRUE(session->Created());
    const auto state = host.PumpUntilComplete(client->RpcAsync(*session, "get-server-state"));
    EXPECT_NE(state.Payload.find("currentEpochSeconds"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(process.DataDirectory() / "gameserver.sqlite"));

    EXPECT_EQ(process.Stop(), 0);
    // Read after Stop, so that lines printed while shutting down can be part of it.
    const std::string output = process.Output();
    // The newline after the port keeps a longer number from matching: without it, a search for
    // port 808 would also be satisfied by 8080.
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
    // The temporary stream closes with the statement, so the seed is complete on disk before the
    // process is started with its path.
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
    // Compared as exact text. The answer lists the keys as amount, id, type although the seed
    // gives id first.
    EXPECT_EQ(gifts.Payload, R"({"items":[{"amount":9,"id":"coins","type":"resource"}]})");
}

// The status a call was answered with.
template <class T>
Async::Task<int64_t> StatusOf(Async::Task<T> call) {
    try {
        // The result is dropped because only the status matters. Exceptions other than
        // ApiResponseException are not caught here and leave through the returned task.
        co_await call;
    } catch (const ApiResponseException& e) {
        co_return e.StatusCode();
    }
    // Stands for a call that ended without throwing; it is not read from the answer.
    co_return 200;
}

// Kilobytes of the process's memory from its status file: "VmRSS" now, "VmHWM" the most it ever held.
long StatusKilobytes(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // Searching backwards from position 0 can only match at the start of the line. The colon
        // belongs to the match, so a field name is not mistaken for a longer one that begins the
        // same way.
        if (line.rfind(field + ":", 0) == 0) {
            // Conversion starts after the colon, skips blanks and stops at the unit, so "VmRSS:
            // 1234 kB" gives 1234.
            return std::atol(line.c_str() + field.size() + 1);
        }
    }
    // Reached when the file cannot be opened or has no such field. The check that the first
    // reading is above zero relies on this.
    return -1;
}

// A body of about 300 KB that inflates to 300 MiB, and a cloud save nested 100,000 deep: both refused, the
// bomb without the server ever holding much of it, and the server answers what comes next.
TEST(QuillmoorServer, HostileBodiesAreRefusedAndTheServerGoesOn) {
    Platform::Testing::ServerProcess process;
    ASSERT_TRUE(process.IsListening()) << process.Output();
    Platform::Testing::FrameHost host;
    auto options = *ClientOptions::FromUrl(process.BaseUrl());
    options.ServerKey = process.ServerKey();
    const auto client = Client::CreateHttp(options);
    const auto session = host.PumpUntilComplete(client->AuthenticateDeviceAsync("device-process-03"));

    // Gzip data may consist of several members in a row, which inflate to one continuous text. The
    // opening of the JSON, 300 copies of one compressed mebibyte and the closing are therefore
    // compressed apart and joined, without ever building the 300 MiB here.
    std::string bomb = GzipCompress(R"({"objects":[{"collection":"gamestate","key":"mainstate","value":")");
    const std::string mebibyte = GzipCompress(std::string(1024 * 1024, 'a'));
    for (int i = 0; i < 300; ++i) {
        bomb += mebibyte;
    }
    bomb += GzipCompress(R"("}]})");
    ASSERT_LT(bomb.size(), 400u * 1024u);

    httplib::Client web("127.0.0.1", process.Port());
    web.set_read_timeout(60);
    const httplib::Headers headers = {{"Authorization", "Bearer " + session->AuthToken()},
                                      {"Content-Encoding", "gzip"}};
    // Taken before the request as the baseline for the memory the request may add.
    const long residentBefore = StatusKilobytes(process.Pid(), "VmRSS");
    const auto refused = web.Put("/v2/storage", headers, bomb, "application/json");
    const long peak = StatusKilobytes(process.Pid(), "VmHWM");
    ASSERT_TRUE(refused) << httplib::to_string(refused.error());
    EXPECT_EQ(refused->status, 413) << refused->body;
    EXPECT_EQ(nlohmann::json::parse(refused->body, nullptr, false).value("code", -1), 3) << refused->body;
    ASSERT_GT(residentBefore, 0);
    // VmHWM is a peak, so a short spike during the request still shows after it. The limit is 100
    // MiB in kilobytes, a third of the inflated body, so a server that held the whole text would
    // exceed it.
    EXPECT_LT(peak - residentBefore, 100 * 1024)
        << "kilobytes before " << residentBefore << ", at most " << peak;

    // The brackets balance, and the three braces added below close the three objects opened before
    // them. The save is well-formed JSON, so its depth is what sets it apart, not its syntax.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string save = R"({"playerProfileSave":{"publicProfile":{"level":)" + deep + "}}}";
    EXPECT_EQ(host.PumpUntilComplete(StatusOf(
                  client->WriteStorageObjectsAsync(*session, {{"gamestate", "mainstate", save, {}, 1, 1}}))),
              400);

    const auto state = host.PumpUntilComplete(client->RpcAsync(*session, "get-server-state"));
    EXPECT_NE(state.Payload.find("currentEpochSeconds"), std::string::npos);
    // Both refused writes named this same collection and key, so an empty answer shows that
    // neither left anything behind.
    const auto stored =
        host.PumpUntilComplete(client->ReadStorageObjectsAsync(*session, {{"gamestate", "mainstate", {}}}));
    EXPECT_TRUE(stored.Objects.empty());
}

TEST(QuillmoorServer, RefusesToStartWithoutAKey) {
    ScratchFolder content;
    // Both documents exist, so a failed start cannot be put down to one of these files being
    // absent.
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
