#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <future>

#include "CoreHarness.h"
#include "Platform/Core/Gzip.h"
#include "RawHttp.h"
#include "Support/LoopbackServer.h"
#include "server/RpcRegistry.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;
using Testing::CoreHarness;

void ExpectError(const ResponseMessage& response, int status, int code = 3) {
    EXPECT_EQ(response.Status, status) << response.Body;
    const json body = CoreHarness::Json(response);
    EXPECT_EQ(body.value("code", -1), code) << response.Body;
    EXPECT_TRUE(body.contains("error") && body.contains("message")) << response.Body;
}

json WriteOf(const std::string& key, const std::string& value) {
    return {{"objects", {{{"collection", "c"}, {"key", key}, {"value", value}}}}};
}

size_t StoredCount(CoreHarness& server, const std::string& token, const std::string& key) {
    return CoreHarness::Json(server.SendAs(
        token, "POST", "/v2/storage", {{"object_ids", {{{"collection", "c"}, {"key", key}}}}}))["objects"]
        .size();
}

std::string Nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(GameServerLimits, OneValueHoldsAtMostAMebibyte) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    const auto objectOf = [](size_t bytes) { return R"({"s":")" + std::string(bytes - 8, 'x') + "\"}"; };
    ASSERT_EQ(objectOf(1024 * 1024).size(), 1024u * 1024u);

    EXPECT_EQ(server.SendAs(token, "PUT", "/v2/storage", WriteOf("fits", objectOf(1024 * 1024))).Status, 200);
    ExpectError(server.SendAs(token, "PUT", "/v2/storage", WriteOf("over", objectOf(1024 * 1024 + 1))), 413);
    ExpectError(server.SendAs(token, "PUT", "/v2/storage", WriteOf("over", objectOf(2 * 1024 * 1024))), 413);
    EXPECT_EQ(StoredCount(server, token, "fits"), 1u);
    EXPECT_EQ(StoredCount(server, token, "over"), 0u);
}

TEST(GameServerLimits, APlayerKeepsAtMostAThousandObjects) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    const std::string other = server.LoginDevice("device-0000002")["token"];
    json batch = {{"objects", json::array()}};
    for (int i = 0; i < 1000; ++i) {
        batch["objects"].push_back({{"collection", "c"}, {"key", "k" + std::to_string(i)}, {"value", "{}"}});
    }
    ASSERT_EQ(server.SendAs(token, "PUT", "/v2/storage", batch).Status, 200);

    ExpectError(server.SendAs(token, "PUT", "/v2/storage", WriteOf("one-more", "{}")), 400);
    EXPECT_EQ(StoredCount(server, token, "one-more"), 0u);
    // Rewriting what is there adds nothing, another player has room of their own, and a delete makes room.
    EXPECT_EQ(server.SendAs(token, "PUT", "/v2/storage", WriteOf("k7", R"({"again":1})")).Status, 200);
    EXPECT_EQ(server.SendAs(other, "PUT", "/v2/storage", WriteOf("k1", "{}")).Status, 200);
    server.SendAs(token, "PUT", "/v2/storage/delete",
                  {{"object_ids", {{{"collection", "c"}, {"key", "k0"}}}}});
    EXPECT_EQ(server.SendAs(token, "PUT", "/v2/storage", WriteOf("one-more", "{}")).Status, 200);
}

TEST(GameServerLimits, TheLimitsAreSettings) {
    CoreHarness server([](ServerSettings& settings) {
        settings.MaxStorageObjectsPerUser = 2;
        settings.MaxStorageValueBytes = 10;
        settings.MaxRequestBodyBytes = 300;
    });
    const std::string token = server.LoginDevice("device-0000001")["token"];
    ExpectError(server.SendAs(token, "PUT", "/v2/storage", WriteOf("a", R"({"n":12345})")), 413);
    const json three = {{"objects",
                         {{{"collection", "c"}, {"key", "a"}, {"value", "{}"}},
                          {{"collection", "c"}, {"key", "b"}, {"value", "{}"}},
                          {{"collection", "c"}, {"key", "d"}, {"value", "{}"}}}}};
    ExpectError(server.SendAs(token, "PUT", "/v2/storage", three), 400);
    EXPECT_EQ(StoredCount(server, token, "a"), 0u);
    ExpectError(server.Rpc(token, "get-server-state", json{{"pad", std::string(300, 'x')}}.dump()), 413);
}

// Nesting is refused before anything copies or walks the value; a deep cloud save once took the whole
// server down when its public profile was copied.
TEST(GameServerLimits, DeepNestingIsRefusedAndTheServerGoesOn) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    const std::string deepSave =
        R"({"playerProfileSave":{"publicProfile":{"level":)" + Nested(100000) + "}}}";
    const struct {
        const char* what;
        std::function<ResponseMessage()> send;
    } cases[] = {
        {"cloud save",
         [&] {
             return server.SendAs(
                 token, "PUT", "/v2/storage",
                 {{"objects", {{{"collection", "gamestate"}, {"key", "mainstate"}, {"value", deepSave}}}}});
         }},
        {"request body",
         [&] {
             return server.Send("PUT", "/v2/storage", R"({"objects":)" + Nested(100000) + "}",
                                "Bearer " + token);
         }},
        {"RPC payload", [&] { return server.Rpc(token, "get-game-configuration-v2", Nested(200)); }},
        {"129 levels",
         [&] {
             return server.SendAs(token, "PUT", "/v2/storage", WriteOf("k", "{\"a\":" + Nested(128) + "}"));
         }},
    };
    for (const auto& c : cases) {
        ExpectError(c.send(), 400);
        EXPECT_EQ(server.Rpc(token, "get-server-state").Status, 200) << c.what;
    }
    EXPECT_EQ(StoredCount(server, token, "k"), 0u);
    EXPECT_EQ(server.SendAs(token, "PUT", "/v2/storage", WriteOf("k", "{\"a\":" + Nested(127) + "}")).Status,
              200);
}

TEST(GameServerLimits, BodiesMustBeJson) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    const auto send = [&](const std::string& contentType) {
        RequestMessage request;
        request.Method = "PUT";
        request.Target = "/v2/storage";
        request.Body = WriteOf("k", "{}").dump();
        request.SetHeader("Authorization", "Bearer " + token);
        request.SetHeader("Content-Type", contentType);
        return server.Core().Handle(request);
    };
    ExpectError(send("text/plain"), 400);
    ExpectError(send("multipart/form-data; boundary=x"), 400);
    EXPECT_EQ(send("application/json; charset=utf-8").Status, 200);
    EXPECT_EQ(send("Application/JSON").Status, 200);
    ExpectError(server.Send("PUT", "/v2/storage", "{not json", "Bearer " + token), 400);
    ExpectError(server.Send("GET", "/v2/nowhere"), 404, 5);
}

// Refusals are decided without the store, so they come while another request holds it.
TEST(GameServerCore, RefusalsNeverWaitForTheStore) {
    CoreHarness server;
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server.Core().Rpcs().Register("hold", [&](const RpcContext&, const json&) -> ApiResult<std::string> {
        entered.set_value();
        released.wait();
        return std::string("{}");
    });
    const std::string token = server.LoginDevice("device-0000001")["token"];
    auto holding = std::async(std::launch::async, [&] { return server.Rpc(token, "hold"); });
    entered.get_future().wait();

    auto refused = std::async(std::launch::async, [&] {
        std::vector<int> statuses;
        statuses.push_back(
            server.Send("PUT", "/v2/storage", R"({"objects":)" + Nested(5000) + "}", "Bearer " + token)
                .Status);
        statuses.push_back(server.SendAs(token, "PUT", "/v2/storage", WriteOf("k", "[1]")).Status);
        statuses.push_back(server.Send("PUT", "/v2/storage", "{", "Bearer " + token).Status);
        statuses.push_back(server.Send("GET", "/v2/account", "", "Bearer forged").Status);
        statuses.push_back(server.Send("GET", "/v2/nowhere").Status);
        return statuses;
    });
    const bool answered = refused.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    release.set_value();
    ASSERT_TRUE(answered) << "the refusals waited for the held store";
    EXPECT_EQ(refused.get(), (std::vector<int>{400, 400, 400, 401, 404}));
    EXPECT_EQ(holding.get().Status, 200);
}

// Over HTTP: what the binding refuses before the core sees it, in the same JSON error form.
class HttpLimits : public ::testing::Test {
protected:
    static constexpr size_t Limit = 64 * 1024;
    CoreHarness server{[](ServerSettings& settings) { settings.MaxRequestBodyBytes = Limit; }};
    Platform::Testing::LoopbackServer http{server.Shared(), {.MaxBodyBytes = Limit}};
    std::string token = server.LoginDevice("device-0000001")["token"];

    Testing::RawAnswer Exchange(const std::string& bytes) {
        Testing::RawConnection connection(http.Port());
        connection.Send(bytes);
        return connection.Receive();
    }

    std::string Authorized() const { return "Authorization: Bearer " + token + "\r\n"; }
};

std::string Gzip(const std::string& text) {
    return Platform::GzipCompress(text);
}

TEST_F(HttpLimits, RefusalsComeInTheJsonErrorForm) {
    const std::string body = WriteOf("k", "{}").dump();
    const std::string asJson = "Content-Type: application/json\r\n";
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    const struct {
        const char* what;
        std::string request;
        int status;
        int code;
    } cases[] = {
        {"form upload",
         Testing::RawRequest("PUT", "/v2/storage",
                             Authorized() + "Content-Type: multipart/form-data; boundary=xx\r\n" + length,
                             body),
         400, 3},
        {"text",
         Testing::RawRequest("PUT", "/v2/storage", Authorized() + "Content-Type: text/plain\r\n" + length,
                             body),
         400, 3},
        {"brotli",
         Testing::RawRequest("PUT", "/v2/storage",
                             Authorized() + asJson + "Content-Encoding: br\r\n" + length, body),
         400, 3},
        {"broken gzip",
         Testing::RawRequest("PUT", "/v2/storage",
                             Authorized() + asJson + "Content-Encoding: gzip\r\n" + length, body),
         400, 3},
        {"declared too long",
         Testing::RawRequest("PUT", "/v2/storage",
                             Authorized() + asJson + "Content-Length: " + std::to_string(Limit + 1) + "\r\n"),
         413, 3},
        {"body on a GET",
         Testing::RawRequest("GET", "/v2/account",
                             Authorized() + asJson + "Content-Encoding: gzip\r\n" + length, body),
         400, 3},
        {"body on a PATCH", Testing::RawRequest("PATCH", "/v2/storage", Authorized() + asJson + length, body),
         400, 3},
        {"unknown method", Testing::RawRequest("OPTIONS", "/v2/storage", ""), 404, 5},
        {"unknown path", Testing::RawRequest("DELETE", "/v2/nowhere", "Content-Length: 0\r\n"), 404, 5},
    };
    for (const auto& c : cases) {
        const auto answer = Exchange(c.request);
        EXPECT_EQ(answer.Status, c.status) << c.what << "\n" << answer.Head;
        const auto error = nlohmann::json::parse(answer.Body, nullptr, false);
        EXPECT_EQ(error.value("code", -1), c.code) << c.what << ": " << answer.Body;
        EXPECT_TRUE(error.contains("error") && error.contains("message")) << c.what << ": " << answer.Body;
    }
    EXPECT_EQ(StoredCount(server, token, "k"), 0u);
}

TEST_F(HttpLimits, GzipBodiesAreInflatedOnlyAsFarAsTheLimit) {
    const auto send = [&](const std::string& packed) {
        return Exchange(Testing::RawRequest("PUT", "/v2/storage",
                                            Authorized() +
                                                "Content-Type: application/json\r\nContent-Encoding: gzip\r\n"
                                                "Content-Length: " +
                                                std::to_string(packed.size()) + "\r\n",
                                            packed));
    };
    // Under the limit once inflated: stored, in several gzip members as well as in one.
    const std::string small = WriteOf("small", R"({"n":1})").dump();
    EXPECT_EQ(send(Gzip(small)).Status, 200);
    EXPECT_EQ(send(Gzip(small.substr(0, 10)) + Gzip(small.substr(10))).Status, 200);
    EXPECT_EQ(StoredCount(server, token, "small"), 1u);

    // A few kilobytes that would inflate to 32 times the limit: refused, the connection answered.
    const std::string prefix = R"({"objects":[{"collection":"c","key":"bomb","value":")";
    std::string bomb = Gzip(prefix);
    const std::string member = Gzip(std::string(Limit, 'a'));
    for (int i = 0; i < 32; ++i) {
        bomb += member;
    }
    bomb += Gzip("\"}]}");
    ASSERT_LT(bomb.size(), Limit / 4);
    const auto answer = send(bomb);
    EXPECT_EQ(answer.Status, 413) << answer.Body;
    EXPECT_EQ(nlohmann::json::parse(answer.Body, nullptr, false).value("code", -1), 3) << answer.Body;
    EXPECT_EQ(StoredCount(server, token, "bomb"), 0u);
}

// A body that takes long to arrive is read without the store, so the others are answered meanwhile.
TEST_F(HttpLimits, ASlowBodyHoldsUpNobodyElse) {
    const std::string body = WriteOf("slow", R"({"n":1})").dump();
    Testing::RawConnection slow(http.Port());
    ASSERT_TRUE(slow.Send(Testing::RawRequest(
        "PUT", "/v2/storage",
        Authorized() + "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n",
        body.substr(0, body.size() / 2))));

    for (int i = 0; i < 3; ++i) {
        const auto state = Exchange(Testing::RawRequest("POST", "/v2/rpc/get-server-state",
                                                        Authorized() + "Content-Type: application/json\r\n"
                                                                       "Content-Length: 2\r\n",
                                                        "\"\""));
        EXPECT_EQ(state.Status, 200) << state.Body;
    }
    ASSERT_TRUE(slow.Send(body.substr(body.size() / 2)));
    EXPECT_EQ(slow.Receive().Status, 200);
    EXPECT_EQ(StoredCount(server, token, "slow"), 1u);
}

}  // namespace
}  // namespace Quillmoor::Server
