// The HTTP layer's own limits, with short ones so each shows in a moment: no connection is held longer than
// its deadlines allow, however it sends.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <thread>

#include "CoreHarness.h"
#include "RawHttp.h"
#include "Support/LoopbackServer.h"

namespace Quillmoor::Server {
namespace {

using namespace std::chrono_literals;
using Testing::CoreHarness;
using Testing::RawConnection;
using Testing::RawRequest;

// Long enough that nothing is cut by accident, however slow the build.
constexpr auto kPatience = 20s;

// Half-second deadlines show long before kPatience runs out, and six allowed connections outnumber
// the two workers. A limit not set here, such as MaxBodyBytes, keeps the default of HttpLimits.
HttpLimits Short() {
    HttpLimits limits;
    limits.HeadTimeout = 500ms;
    limits.BodyTimeout = 500ms;
    limits.KeepAliveIdle = 500ms;
    limits.MaxRequestsPerConnection = 3;
    limits.MaxConnections = 6;
    limits.WorkerThreads = 2;
    return limits;
}

class ConnectionLimits : public ::testing::Test {
protected:
    // Each test picks its limits here, so this has to run before Port(), which reads through an
    // optional that starts empty.
    void Serve(HttpLimits limits) { http.emplace(server.Shared(), limits); }
    [[nodiscard]] int Port() const { return http->Port(); }

    // The body is two quote characters, an empty JSON string, hence the Content-Length of 2. A
    // line passed in `extraHeaders` has to bring its own "\r\n".
    [[nodiscard]] std::string StateRequest(const std::string& extraHeaders = {}) const {
        return RawRequest("POST", "/v2/rpc/get-server-state",
                          "Authorization: Bearer " + token +
                              "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n" + extraHeaders,
                          "\"\"");
    }

    // Sends `bytes` one at a time, `pause` apart, until the server closes the connection; false when it
    // never does.
    static bool DripUntilCut(RawConnection& connection, const std::string& bytes,
                             std::chrono::milliseconds pause) {
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        for (size_t i = 0; std::chrono::steady_clock::now() < giveUp; ++i) {
            // The index wraps round, so the bytes never run out before the time does. Waiting for
            // the close doubles as the pause, and a failed send counts as a cut too.
            if (!connection.Send(bytes.substr(i % bytes.size(), 1)) || connection.WaitUntilClosed(pause)) {
                return true;
            }
        }
        return false;
    }

    // The order of these members matters: `token` is filled by a login through `server`, and
    // `http`, declared last, is destroyed before the harness whose core it serves.
    CoreHarness server;
    std::string token = server.LoginDevice("device-0000001")["token"];
    std::optional<Platform::Testing::LoopbackServer> http;
};

TEST_F(ConnectionLimits, AKeptConnectionAnswersUpToItsCapThenCloses) {
    Serve(Short());
    RawConnection connection(Port());
    // Two requests in one write are answered in turn.
    ASSERT_TRUE(connection.Send(StateRequest() + StateRequest()));
    for (int i = 0; i < 2; ++i) {
        const auto answer = connection.Receive();
        EXPECT_EQ(answer.Status, 200) << answer.Body;
        EXPECT_FALSE(Testing::SaysClose(answer)) << answer.Head;
    }
    // Third request of the three allowed: it is still served in full, but its answer has to
    // announce the close that follows.
    ASSERT_TRUE(connection.Send(StateRequest()));
    const auto last = connection.Receive();
    EXPECT_EQ(last.Status, 200);
    EXPECT_TRUE(Testing::SaysClose(last)) << last.Head;
    EXPECT_TRUE(connection.WaitUntilClosed(kPatience));
}

TEST_F(ConnectionLimits, AConnectionThatSendsNothingIsClosed) {
    Serve(Short());
    RawConnection silent(Port());
    EXPECT_TRUE(silent.WaitUntilClosed(kPatience));

    // The second case of idling: a connection that was answered once and then falls silent is
    // dropped as well, though it is still below its request cap.
    RawConnection kept(Port());
    ASSERT_TRUE(kept.Send(StateRequest()));
    EXPECT_EQ(kept.Receive().Status, 200);
    EXPECT_TRUE(kept.WaitUntilClosed(kPatience));
}

// Every byte arrives well within the idle time, yet the head and the body each have one deadline in all.
TEST_F(ConnectionLimits, AHeadOrABodyThatDripsIsCutAtItsDeadline) {
    Serve(Short());
    RawConnection head(Port());
    // At 50 ms a byte, some 400 bytes go out within kPatience, so the 4000 of padding never end
    // and the head is never complete. The cut can only come from the head's deadline.
    EXPECT_TRUE(DripUntilCut(head, "GET /healthcheck HTTP/1.1\r\nX-Pad: " + std::string(4000, 'a'), 50ms));

    RawConnection body(Port());
    // This head is complete and promises 100000 bytes, far more than the drip can deliver, so here
    // the body's deadline has to act.
    ASSERT_TRUE(
        body.Send(RawRequest("PUT", "/v2/storage",
                             "Authorization: Bearer " + token +
                                 "\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n")));
    EXPECT_TRUE(DripUntilCut(body, R"({"objects":[)", 50ms));

    // Neither held up anyone else.
    RawConnection fresh(Port());
    ASSERT_TRUE(fresh.Send(RawRequest("GET", "/healthcheck", "")));
    EXPECT_EQ(fresh.Receive().Status, 200);
}

TEST_F(ConnectionLimits, OneConnectionPastTheCapIsAnsweredBusy) {
    HttpLimits limits = Short();
    // With the short idle time the first connections could be dropped while the later ones open,
    // which would free places and let the seventh in.
    limits.KeepAliveIdle = kPatience;
    Serve(limits);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (size_t i = 0; i < limits.MaxConnections; ++i) {
        held.push_back(std::make_unique<RawConnection>(Port()));
        // Each is answered, so each is surely counted before the next comes.
        ASSERT_TRUE(held.back()->Send(RawRequest("GET", "/healthcheck", "")));
        ASSERT_EQ(held.back()->Receive().Status, 200);
    }
    {
        RawConnection oneMore(Port());
        // Nothing is sent first: the refusal comes on connecting, without waiting for a request.
        const auto busy = oneMore.Receive();
        EXPECT_EQ(busy.Status, 503) << busy.Head;
        EXPECT_EQ(nlohmann::json::parse(busy.Body, nullptr, false).value("code", -1), 14) << busy.Body;
        EXPECT_TRUE(oneMore.WaitUntilClosed(kPatience));
    }
    held.pop_back();
    // The one let go makes room, once the server has seen it go.
    bool served = false;
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    // The server notices the closed connection in its own time, so a refused try is repeated until
    // kPatience is over. `again` ends with its turn and does not keep a place.
    while (!served && std::chrono::steady_clock::now() < giveUp) {
        RawConnection again(Port());
        again.Send(RawRequest("GET", "/healthcheck", ""));
        served = again.Receive().Status == 200;
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(served);
}

TEST_F(ConnectionLimits, ABodyWaitsForTheGoAheadWhenTheClientAsks) {
    Serve(Short());
    RawConnection connection(Port());
    const std::string request = StateRequest("Expect: 100-continue\r\n");
    // The 4 covers the blank line's "\r\n\r\n", so the first part is the whole head and the second
    // is exactly the two bytes of the body.
    const size_t headEnd = request.find("\r\n\r\n") + 4;
    ASSERT_TRUE(connection.Send(request.substr(0, headEnd)));
    // The interim answer has to arrive while the body is still unsent; sending both parts at once
    // would not show that the server asks for it.
    EXPECT_EQ(connection.Receive().Status, 100);
    ASSERT_TRUE(connection.Send(request.substr(headEnd)));
    EXPECT_EQ(connection.Receive().Status, 200);
}

// As `curl -XPOST` sends it: no body and no length, which HTTP reads as an empty body.
TEST_F(ConnectionLimits, APostWithNeitherBodyNorLengthIsAnEmptyBody) {
    Serve(Short());
    RawConnection connection(Port());
    ASSERT_TRUE(connection.Send(
        RawRequest("POST", "/v2/rpc/get-server-state", "Authorization: Bearer " + token + "\r\n")));
    const auto answer = connection.Receive();
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    // A field of the state itself shows that the call ran with an empty payload.
    EXPECT_NE(answer.Body.find("currentEpochSeconds"), std::string::npos) << answer.Body;
}

TEST_F(ConnectionLimits, AChunkedBodyIsReadAndHeldToTheLimit) {
    HttpLimits limits = Short();
    limits.MaxBodyBytes = 200;
    Serve(limits);
    const auto send = [&](const std::string& chunks) {
        RawConnection connection(Port());
        connection.Send(RawRequest("PUT", "/v2/storage",
                                   "Authorization: Bearer " + token +
                                       "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n",
                                   chunks));
        return connection.Receive();
    };
    const std::string body = R"({"objects":[{"collection":"c","key":"k","value":"{}"}]})";
    // Chunk sizes are hexadecimal: "10" announces 16 bytes, and the remaining 39 of the 55-byte
    // body are announced as "27". The split falls inside the JSON, so it parses only if the chunks
    // are joined.
    const auto stored = send("10\r\n" + body.substr(0, 16) + "\r\n" +
                             [&] {
                                 char size[16];
                                 std::snprintf(size, sizeof size, "%zx", body.size() - 16);
                                 return std::string(size);
                             }() +
                             "\r\n" + body.substr(16) + "\r\n0\r\n\r\n");
    EXPECT_EQ(stored.Status, 200) << stored.Body;
    // "c8" is 200, just what MaxBodyBytes allows, and the one-byte chunk after it makes 201. The
    // limit therefore has to count the whole body, not a single chunk.
    const auto tooLarge = send("c8\r\n" + std::string(200, ' ') + "\r\n1\r\n \r\n0\r\n\r\n");
    EXPECT_EQ(tooLarge.Status, 413) << tooLarge.Body;
}

}  // namespace
}  // namespace Quillmoor::Server
