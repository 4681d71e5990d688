// quillmoor-server itself, with its shipped settings, facing clients that connect and then hold on.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "CoreHarness.h"
#include "RawHttp.h"
#include "Support/ServerFixture.h"

namespace Quillmoor::Server {
namespace {

using namespace std::chrono_literals;
using Testing::RawConnection;
using Testing::RawRequest;

// A fresh client's request and its answer.
Testing::RawAnswer Exchange(int port, const std::string& request) {
    RawConnection connection(port);
    connection.Send(request);
    return connection.Receive();
}

std::string Login(const Platform::Testing::ServerProcess& process, const std::string& device) {
    const std::string body = nlohmann::json{{"id", device}}.dump();
    const auto answer = Exchange(
        process.Port(), RawRequest("POST", "/v2/account/authenticate/device",
                                   "Authorization: " + Testing::CoreHarness::BasicAuth(process.ServerKey()) +
                                       "\r\nContent-Type: application/json\r\n"
                                       "Content-Length: " +
                                       std::to_string(body.size()) + "\r\n",
                                   body));
    return nlohmann::json::parse(answer.Body, nullptr, false).value("token", "");
}

// 32 connections that never send and 32 that send their head a byte every half second: while they keep at
// it, a fresh client's health check and storage write are answered. Held connections take no thread of
// their own, so these answers never wait for them (bench/server.cpp measures how soon they come).
TEST(QuillmoorServerProcess, SixtyFourHeldOrDrippingConnectionsLeaveOthersAnswered) {
    Platform::Testing::ServerProcess process;
    ASSERT_TRUE(process.IsListening()) << process.Output();
    const std::string token = Login(process, "device-process-75");
    ASSERT_FALSE(token.empty()) << process.Output();

    std::vector<std::unique_ptr<RawConnection>> idle;
    std::vector<std::unique_ptr<RawConnection>> dripping;
    for (int i = 0; i < 32; ++i) {
        idle.push_back(std::make_unique<RawConnection>(process.Port()));
        dripping.push_back(std::make_unique<RawConnection>(process.Port()));
    }
    std::atomic<bool> answered{false};
    std::atomic<int> dripped{0};
    std::thread drip([&] {
        const std::string head = "PUT /v2/storage HTTP/1.1\r\nX-Slow: " + std::string(1000, 'a');
        for (size_t i = 0; !answered && i < head.size(); ++i) {
            for (auto& connection : dripping) {
                connection->Send(head.substr(i, 1));
            }
            ++dripped;
            std::this_thread::sleep_for(500ms);
        }
    });

    const auto health = Exchange(process.Port(), RawRequest("GET", "/healthcheck", ""));
    const std::string write = R"({"objects":[{"collection":"c","key":"k","value":"{\"n\":1}"}]})";
    const auto stored = Exchange(process.Port(), RawRequest("PUT", "/v2/storage",
                                                            "Authorization: Bearer " + token +
                                                                "\r\nContent-Type: application/json\r\n"
                                                                "Content-Length: " +
                                                                std::to_string(write.size()) + "\r\n",
                                                            write));
    // Still dripping when the answers came: they did not wait for the drip to end.
    const bool dripStillGoing = dripped < 1000;
    answered = true;
    drip.join();
    EXPECT_EQ(health.Status, 200) << health.Body;
    EXPECT_EQ(stored.Status, 200) << stored.Body;
    EXPECT_TRUE(dripStillGoing);
}

// What `curl -XPOST` sends to a call that takes no payload: no body and no length.
TEST(QuillmoorServerProcess, AnEmptyPostIsAnswered) {
    Platform::Testing::ServerProcess process;
    ASSERT_TRUE(process.IsListening()) << process.Output();
    const std::string token = Login(process, "device-process-76");
    const auto answer =
        Exchange(process.Port(), RawRequest("POST", "/v2/rpc/get-server-state",
                                            "Authorization: Bearer " + token +
                                                "\r\n"
                                                "User-Agent: curl/7.88.1\r\nAccept: */*\r\n"));
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    EXPECT_NE(answer.Body.find("currentEpochSeconds"), std::string::npos) << answer.Body;
}

}  // namespace
}  // namespace Quillmoor::Server
