/*
 * Checks the game server client at the wire: the requests it builds, how it reads answers and
 * errors, and how calls end on timeout or cancellation. Most client tests queue answers on a
 * fault-injecting transport in the order the calls will use them, make the calls, then compare the
 * recorded requests with literal targets and bodies. The transport tests put a real handler or web
 * server behind the transport instead. Calls return tasks, and a FrameHost pumps frames until they
 * complete, so a test that never pumps sees only what finished at once.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "GameServerHarness.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TimeoutException.h"
#include "Platform/Core/Base64.h"
#include "Platform/Services/GameServer/ClientOptions.h"
#include "Platform/Services/GameServer/HttpTransport.h"
#include "Platform/Services/GameServer/InProcessTransport.h"
#include "Platform/Services/GameServer/Session.h"
#include "Platform/Services/GameServer/TransportException.h"
#include "Support/FaultInjectingTransport.h"

namespace Platform::Services::GameServer::Testing {
namespace {

using nlohmann::json;
using Platform::Testing::FaultInjectingTransport;
using Quillmoor::Server::RequestMessage;
using Quillmoor::Server::ResponseMessage;

// Builds a three-part token around hand-written claims, so tests get a session without logging in.
// The expiry lies far in the future, which keeps the session from lapsing during a run.
std::shared_ptr<ISession> FakeSession() {
    const auto claims = json{{"uid", "u-1"}, {"usn", "name"}, {"exp", 4'000'000'000}}.dump();
    return Session::Restore("e30." + Base64UrlEncode(claims) + ".sig");
}

// Labels the body as JSON whatever it holds, so the HTML and plain text bodies in the error test
// also arrive under a JSON content type.
WireResponse Answer(int status, std::string body) {
    return {status, {{"Content-Type", "application/json"}}, body};
}

// A client whose every call is answered from a script.
struct ScriptedClient {
    // Members are built in this order and destroyed in reverse: the client's initializer needs the
    // transport, and the host outlives both.
    Platform::Testing::FrameHost host;
    std::shared_ptr<FaultInjectingTransport> transport = std::make_shared<FaultInjectingTransport>();
    // The lambda is called on the spot because a default member initializer needs a single
    // expression. The key set here is the one expected in the Basic header of a device login.
    Client client{[] {
                      ClientOptions options;
                      options.ServerKey = "ScriptKey123";
                      return options;
                  }(),
                  transport};

    template <class T>
    T Await(const Async::Task<T>& task) {
        // A failed call surfaces here as its exception, which is what lets tests wrap Await in
        // EXPECT_THROW or a try block.
        return host.PumpUntilComplete(task);
    }
};

TEST(ClientWire, SnakeCaseAnswersReadLikeTheirCamelCaseForm) {
    const auto session = FakeSession();
    const std::string camel =
        R"({"objects":[{"collection":"c","key":"k","userId":"u","value":"{}","version":"v1","permissionRead":2,
            "permissionWrite":1,"createTime":"t0","updateTime":"t1"}]})";
    // Besides the snake_case names, permission_write is a quoted "1" here and a bare 1 above, so a
    // number sent as a string has to read as the same value.
    const std::string snake =
        R"({"objects":[{"collection":"c","key":"k","user_id":"u","value":"{}","version":"v1","permission_read":2,
            "permission_write":"1","create_time":"t0","update_time":"t1"}]})";
    ScriptedClient scripted;
    // Scripted answers are used up in the order they were queued, so the first read gets the
    // camelCase body and the second the snake_case one.
    scripted.transport->AnswerNext(1, Answer(200, camel));
    scripted.transport->AnswerNext(1, Answer(200, snake));
    const auto fromCamel =
        scripted.Await(scripted.client.ReadStorageObjectsAsync(*session, {{"c", "k", "u"}}));
    const auto fromSnake =
        scripted.Await(scripted.client.ReadStorageObjectsAsync(*session, {{"c", "k", "u"}}));
    ASSERT_EQ(fromSnake.Objects.size(), 1u);
    const auto& a = fromCamel.Objects[0];
    const auto& b = fromSnake.Objects[0];
    // Ties all nine fields of each object by reference, so one comparison covers them without
    // copying.
    EXPECT_EQ(std::tie(a.Collection, a.Key, a.UserId, a.Value, a.Version, a.PermissionRead, a.PermissionWrite,
                       a.CreateTime, a.UpdateTime),
              std::tie(b.Collection, b.Key, b.UserId, b.Value, b.Version, b.PermissionRead, b.PermissionWrite,
                       b.CreateTime, b.UpdateTime));
    // Two objects left at their defaults would also compare equal, so a few literal values prove
    // that the fields were really read.
    EXPECT_EQ(b.UserId, "u");
    EXPECT_EQ(b.PermissionRead, 2);

    // The account nests some fields under "user" and keeps custom_id beside it, so both levels are
    // checked for snake_case names.
    scripted.transport->AnswerNext(
        1, Answer(200, R"({"user":{"id":"u","display_name":"Maple","avatar_url":"avatar_3","facebook_id":"fb",
                              "edge_count":4},"custom_id":"c-1","devices":[{"id":"d"}]})"));
    const auto account = scripted.Await(scripted.client.GetAccountAsync(*session));
    EXPECT_EQ(account.User.DisplayName, "Maple");
    EXPECT_EQ(account.User.AvatarUrl, "avatar_3");
    EXPECT_EQ(account.User.FacebookId, "fb");
    EXPECT_EQ(account.User.EdgeCount, 4);
    EXPECT_EQ(account.CustomId, "c-1");

    // The fake session's token serves as both tokens in the login answer, since its claims are
    // already known to be readable.
    const std::string token = session->AuthToken();
    scripted.transport->AnswerNext(1, Answer(200, json{{"token", token}, {"refresh_token", token}}.dump()));
    const auto login = scripted.Await(scripted.client.AuthenticateDeviceAsync("device-0000001"));
    EXPECT_EQ(login->RefreshToken(), token);
}

TEST(ClientWire, RequestsUseTheApisPathsAndShapes) {
    const auto session = FakeSession();
    ScriptedClient scripted;
    // The login comes first and needs a token in its answer. The other seven calls can live with
    // an empty object, and ten are queued so the script does not run short.
    scripted.transport->AnswerNext(1, Answer(200, json{{"token", session->AuthToken()}}.dump()));
    scripted.transport->AnswerNext(10, Answer(200, "{}"));
    auto& client = scripted.client;
    scripted.Await(
        client.AuthenticateDeviceAsync("device-0000001", std::string("Ann B"), false, {{"a", "b"}}));
    scripted.Await(client.RpcAsync(*session, "get-gift"));
    scripted.Await(client.RpcAsync(*session, "get-game-configuration-v2", R"({"hash":null})"));
    scripted.Await(
        client.WriteStorageObjectsAsync(*session, {{"gamestate", "mainstate", "{}", "v1", 1, {}}}));
    scripted.Await(client.DeleteStorageObjectsAsync(*session, {{"gamestate", "mainstate_legacy", {}}}));
    scripted.Await(client.GetUsersAsync(*session, {"id 1", "id2"}, {}, {"fb1"}));
    scripted.Await(client.UpdateAccountAsync(*session, {.AvatarUrl = "avatar_3"}));
    scripted.Await(client.ListStorageObjectsAsync(*session, "saves/x", "u 1", 2, "c+1"));

    const auto& sent = scripted.transport->Requests();
    // One login and seven further calls make eight requests. Stopping here on a mismatch keeps the
    // indexing below within bounds, and each index follows the order of the calls above.
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent[0].Method, "POST");
    // The space in "Ann B" is percent-encoded as %20, and the false argument is sent explicitly as
    // create=false.
    EXPECT_EQ(sent[0].Target, "/v2/account/authenticate/device?create=false&username=Ann%20B");
    // Basic credentials are "name:password". The server key is the name and the password is empty,
    // hence the trailing colon before encoding.
    EXPECT_EQ(FindHeader(sent[0].Headers, "authorization"), "Basic " + Base64Encode("ScriptKey123:"));
    EXPECT_EQ(json::parse(sent[0].Body), json::parse(R"({"id":"device-0000001","vars":{"a":"b"}})"));

    EXPECT_EQ(sent[1].Target, "/v2/rpc/get-gift");
    EXPECT_EQ(FindHeader(sent[1].Headers, "Authorization"), "Bearer " + session->AuthToken());
    // Without a payload the body is still valid JSON: an empty string, two quote characters long.
    EXPECT_EQ(sent[1].Body, R"("")");
    // The payload travels as a JSON string, not as an object, so parsing the body once gives back
    // the original text.
    EXPECT_EQ(json::parse(sent[2].Body), R"({"hash":null})");

    EXPECT_EQ(sent[3].Method, "PUT");
    EXPECT_EQ(sent[3].Target, "/v2/storage");
    // The last field was given as an empty optional, so permissionWrite is left out of the body
    // and not sent as null or zero.
    EXPECT_EQ(
        json::parse(sent[3].Body),
        json::parse(R"({"objects":[{"collection":"gamestate","key":"mainstate","value":"{}","version":"v1",
                                          "permissionRead":1}]})"));
    EXPECT_EQ(sent[4].Target, "/v2/storage/delete");
    EXPECT_EQ(json::parse(sent[4].Body),
              json::parse(R"({"objectIds":[{"collection":"gamestate","key":"mainstate_legacy"}]})"));
    EXPECT_EQ(sent[5].Method, "GET");
    // Lists become one repeated parameter per entry, with "id 1" encoded as id%201. The empty list
    // in the middle adds no parameter.
    EXPECT_EQ(sent[5].Target, "/v2/user?ids=id%201&ids=id2&facebookIds=fb1");
    // Fields of the update that were not set are absent from the body, so only the avatar is
    // named.
    EXPECT_EQ(json::parse(sent[6].Body), json::parse(R"({"avatarUrl":"avatar_3"})"));
    EXPECT_EQ(sent[7].Method, "GET");
    // The slash in "saves/x" becomes %2F so the collection stays a single path segment. The plus
    // in the cursor becomes %2B, because a bare plus in a query is often read as a space.
    EXPECT_EQ(sent[7].Target, "/v2/storage/saves%2Fx?limit=2&user_id=u%201&cursor=c%2B1");
}

TEST(ClientWire, GroupCallsUseTheApisPathsAndReadEitherSpelling) {
    const auto session = FakeSession();
    ScriptedClient scripted;
    auto& client = scripted.client;
    // Queued to match the calls below: two group lists, then two member lists, each snake_case
    // first, and last five empty answers for the five calls that change a group. The snake_case
    // max_count is a quoted "30" and must read as 30.
    scripted.transport->AnswerNext(
        1,
        Answer(200, R"({"user_groups":[{"group":{"id":"g1","creator_id":"c","name":"ABC123","metadata":"{}",
                              "avatar_url":"logo_2","open":true,"edge_count":3,"max_count":"30"},"state":2}],
                              "cursor":"next"})"));
    scripted.transport->AnswerNext(
        1, Answer(200, R"({"userGroups":[{"group":{"id":"g1","creatorId":"c","name":"ABC123","metadata":"{}",
                              "avatarUrl":"logo_2","open":true,"edgeCount":3,"maxCount":30},"state":2}],
                              "cursor":"next"})"));
    scripted.transport->AnswerNext(
        1, Answer(200, R"({"group_users":[{"user":{"id":"u1","display_name":"Maple"},"state":0},
                                         {"user":{"id":"u2"},"state":"3"}]})"));
    scripted.transport->AnswerNext(
        1, Answer(200, R"({"groupUsers":[{"user":{"id":"u1","displayName":"Maple"},"state":0},
                                        {"user":{"id":"u2"},"state":3}]})"));
    scripted.transport->AnswerNext(5, Answer(200, "{}"));

    // The first pass reads the snake_case answer and the second the camelCase one. Both face the
    // same expectations, and the pass number is printed on failure.
    for (int spelling = 0; spelling < 2; ++spelling) {
        const auto groups = scripted.Await(client.ListUserGroupsAsync(*session, "u 1", 1));
        ASSERT_EQ(groups.UserGroups.size(), 1u) << spelling;
        const ApiGroup& group = groups.UserGroups[0].Group;
        // The tied strings compare directly with the literals in the second tuple, since tuples
        // may differ in element types as long as each pair can be compared.
        EXPECT_EQ(std::tie(group.Id, group.CreatorId, group.Name, group.AvatarUrl, group.Open,
                           group.EdgeCount, group.MaxCount),
                  std::make_tuple("g1", "c", "ABC123", "logo_2", true, 3, 30))
            << spelling;
        EXPECT_EQ(groups.UserGroups[0].State, 2);
        EXPECT_EQ(groups.Cursor, "next");
    }
    for (int spelling = 0; spelling < 2; ++spelling) {
        const auto users = scripted.Await(client.ListGroupUsersAsync(*session, "g1", 100, 3, "c+1"));
        ASSERT_EQ(users.GroupUsers.size(), 2u) << spelling;
        EXPECT_EQ(users.GroupUsers[0].User.DisplayName, "Maple");
        EXPECT_EQ(users.GroupUsers[1].User.Id, "u2");
        // This state arrives as the string "3" on the first pass and as the number 3 on the
        // second.
        EXPECT_EQ(users.GroupUsers[1].State, 3);
    }
    scripted.Await(client.JoinGroupAsync(*session, "g1"));
    scripted.Await(client.LeaveGroupAsync(*session, "g1"));
    scripted.Await(client.DeleteGroupAsync(*session, "g/1"));
    scripted.Await(client.AddGroupUsersAsync(*session, "g1", {"u2", "u 3"}));
    scripted.Await(client.KickGroupUsersAsync(*session, "g1", {"u2"}));

    const auto& sent = scripted.transport->Requests();
    // Four list calls and five changes make nine, the same length as the table below, so the loop
    // can index both.
    ASSERT_EQ(sent.size(), 9u);
    // User ids for add and kick travel in the query, one parameter per id, and not in a body. The
    // group "g/1" shows that a slash inside an id is encoded and does not split the path.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"GET", "/v2/user/u%201/group?limit=1"},
        {"GET", "/v2/user/u%201/group?limit=1"},
        {"GET", "/v2/group/g1/user?limit=100&state=3&cursor=c%2B1"},
        {"GET", "/v2/group/g1/user?limit=100&state=3&cursor=c%2B1"},
        {"POST", "/v2/group/g1/join"},
        {"POST", "/v2/group/g1/leave"},
        {"DELETE", "/v2/group/g%2F1"},
        {"POST", "/v2/group/g1/add?user_ids=u2&user_ids=u%203"},
        {"POST", "/v2/group/g1/kick?user_ids=u2"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::pair(sent[i].Method, sent[i].Target), expected[i]) << i;
        EXPECT_EQ(FindHeader(sent[i].Headers, "Authorization"), "Bearer " + session->AuthToken()) << i;
    }
}

TEST(ClientWire, ErrorAnswersBecomeResponseExceptions) {
    const auto session = FakeSession();
    ScriptedClient scripted;
    // One answer for each kind of failure: an error body in the server's own form, an error body
    // that is not JSON, and a success status with an unreadable body.
    scripted.transport->AnswerNext(1, Answer(400, R"({"code":3,"message":"invalid town name:too long"})"));
    scripted.transport->AnswerNext(1, Answer(502, "<html>bad gateway</html>"));
    scripted.transport->AnswerNext(1, Answer(200, "not json"));

    try {
        // If the call succeeds, FAIL returns from the test at once, so the answers queued for the
        // later steps are not used by the wrong call.
        scripted.Await(scripted.client.RpcAsync(*session, "set-town-name", R"({"townName":"x"})"));
        FAIL() << "expected an ApiResponseException";
    } catch (const ApiResponseException& e) {
        EXPECT_EQ(e.StatusCode(), 400);
        EXPECT_EQ(e.GrpcStatusCode(), 3);
        EXPECT_EQ(e.Message(), "invalid town name:too long");
    }
    try {
        scripted.Await(scripted.client.RpcAsync(*session, "get-gift"));
        FAIL() << "expected an ApiResponseException";
    } catch (const ApiResponseException& e) {
        EXPECT_EQ(e.StatusCode(), 502);
        // The HTML body has no code to read, so the gRPC status is reported as -1 while the HTTP
        // status 502 is kept.
        EXPECT_EQ(e.GrpcStatusCode(), -1);
    }
    // Status 200 with a body that does not parse is no usable answer, so it is reported as a
    // transport failure.
    EXPECT_THROW(scripted.Await(scripted.client.RpcAsync(*session, "get-gift")), TransportException);
}

TEST(ClientWire, TransportFailuresAndCancellationReachTheCaller) {
    const auto session = FakeSession();
    ScriptedClient scripted;
    scripted.transport->FailNext(1);
    EXPECT_THROW(scripted.Await(scripted.client.GetAccountAsync(*session)), TransportException);

    Async::CancellationTokenSource cancel;
    // Holding the answer keeps the call pending through the three frames, so the cancellation is
    // the only thing that can end it.
    scripted.transport->HoldNext(1);
    const auto held = scripted.client.GetAccountAsync(*session, cancel.Token());
    scripted.host.RunFrames(3);
    EXPECT_FALSE(held.IsCompleted());
    cancel.Cancel();
    // No frame runs after Cancel, so the task has to be canceled by the time Cancel returns.
    EXPECT_TRUE(held.IsCanceled());

    Async::CancellationTokenSource already;
    already.Cancel();
    // An answer is ready, yet a token canceled beforehand wins, and the returned task is canceled
    // without a frame being run.
    scripted.transport->AnswerNext(1, Answer(200, "{}"));
    EXPECT_TRUE(scripted.client.GetAccountAsync(*session, already.Token()).IsCanceled());
}

TEST(ClientWire, AnUnansweredCallTimesOut) {
    const auto session = FakeSession();
    ScriptedClient scripted;
    scripted.transport->HoldNext(1);
    ClientOptions options;
    options.Timeout = TimeSpan::FromMilliseconds(200);
    // A second client shares the scripted transport but carries its own short timeout, because the
    // options are given at construction.
    Client client(options, scripted.transport);
    const auto call = client.GetAccountAsync(*session);
    // 150 ms is under the 200 ms limit, so the call must still be open. Another 100 ms brings the
    // total to 250 ms, past it.
    scripted.host.RunFor(150);
    EXPECT_FALSE(call.IsCompleted());
    scripted.host.RunFor(100);
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_THROW(call.Result(), Async::TimeoutException);
}

// Takes as long as told, unless let go early; records what it saw.
class SlowHandler final : public Quillmoor::Server::IRequestHandler {
public:
    explicit SlowHandler(std::chrono::milliseconds delay) : delay_(delay) {}

    // Notes the request before waiting, so Seen lists it even while its answer is pending, and the
    // list keeps the order of arrival.
    ResponseMessage Handle(const RequestMessage& request) override {
        std::unique_lock lock(mutex_);
        seen_.push_back(request);
        // Waiting releases the mutex, so LetGo and Seen can run meanwhile. The predicate covers
        // false wake-ups and a LetGo that came before the wait, and a delay of zero returns at
        // once.
        released_.wait_for(lock, delay_, [this] { return let_go_; });
        return {200, "{}"};
    }
    void LetGo() {
        {
            // The flag changes under the mutex so that a handler between checking it and falling
            // asleep cannot miss the wake-up. It is never cleared, so later requests are answered
            // without delay.
            const std::scoped_lock lock(mutex_);
            let_go_ = true;
        }
        released_.notify_all();
    }
    std::vector<RequestMessage> Seen() {
        const std::scoped_lock lock(mutex_);
        // Returns a copy made under the lock, because Handle may append from another thread while
        // the caller reads.
        return seen_;
    }

private:
    std::chrono::milliseconds delay_;
    // Guards let_go_ and seen_. The delay needs no guard, as it is not written after construction.
    std::mutex mutex_;
    std::condition_variable released_;
    bool let_go_ = false;
    std::vector<RequestMessage> seen_;
};

class SlowServer : public ::testing::TestWithParam<TransportKind> {};

TEST_P(SlowServer, ACallSlowerThanTheTimeoutFailsWithTimeout) {
    Platform::Testing::FrameHost host;
    // The handler takes 500 ms against a timeout of 200 ms, so the timeout has to come first.
    const auto handler = std::make_shared<SlowHandler>(std::chrono::milliseconds(500));
    // Stays null for the in-process case. Declared before the transport, so the web server is
    // still there when the transport is destroyed.
    std::unique_ptr<Platform::Testing::LoopbackServer> http;
    std::shared_ptr<ITransport> transport;
    if (GetParam() == TransportKind::InProcess) {
        transport = std::make_shared<InProcessTransport>(handler);
    } else {
        http = std::make_unique<Platform::Testing::LoopbackServer>(handler);
        transport = std::make_shared<HttpTransport>(http->BaseUrl());
    }
    ClientOptions options;
    options.Timeout = TimeSpan::FromMilliseconds(200);
    Client client(options, transport);

    const auto call = client.GetAccountAsync(*FakeSession());
    // Frame time moves while the handler still works; the answer cannot have come yet.
    for (int frame = 0; frame < 100 && !call.IsCompleted(); ++frame) {
        // The limit of 100 frames turns a timeout that never comes into a failed assertion below
        // instead of a hang.
        host.RunFrame();
    }
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_THROW(call.Result(), Async::TimeoutException);
    // Ends the handler's wait early, so it need not sit out the rest of its 500 ms.
    handler->LetGo();
}

INSTANTIATE_TEST_SUITE_P(Transports, SlowServer,
                         ::testing::Values(TransportKind::InProcess, TransportKind::Http), TransportName);

TEST(InProcessTransport, HandlesRequestsOneAtATimeInTheOrderSent) {
    Platform::Testing::FrameHost host;
    const auto handler = std::make_shared<SlowHandler>(std::chrono::milliseconds(0));
    const auto transport = std::make_shared<InProcessTransport>(handler);
    std::vector<Async::Task<WireResponse>> calls;
    for (int i = 0; i < 24; ++i) {
        // All 24 requests are sent before any is awaited, so they can pile up and their order is
        // really put to the test.
        calls.push_back(transport->SendAsync({"GET", "/order/" + std::to_string(i), {}, ""},
                                             TimeSpan::FromSeconds(15), {}));
    }
    for (const auto& call : calls) {
        EXPECT_EQ(host.PumpUntilComplete(call).StatusCode, 200);
    }
    const auto seen = handler->Seen();
    ASSERT_EQ(seen.size(), calls.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].Target, "/order/" + std::to_string(i));
    }
}

TEST(InProcessTransport, AServerThatCannotStartFailsEveryCallClearly) {
    Platform::Testing::FrameHost host;
    int attempts = 0;
    // Takes a function that makes the handler instead of a handler. Returning null means the
    // server could not start, and the error text gives the reason.
    InProcessTransport transport(
        [&attempts](std::string& error) -> std::shared_ptr<Quillmoor::Server::IRequestHandler> {
            ++attempts;
            error = "no data folder";
            return nullptr;
        });
    for (int i = 0; i < 2; ++i) {
        try {
            host.PumpUntilComplete(
                transport.SendAsync({"GET", "/v2/account", {}, ""}, TimeSpan::FromSeconds(15), {}));
            FAIL() << "expected a TransportException";
        } catch (const TransportException& e) {
            EXPECT_NE(std::string(e.what()).find("no data folder"), std::string::npos) << e.what();
        }
    }
    // Both calls failed with the reason, but the function ran once: the second call reports the
    // earlier failure without a new attempt.
    EXPECT_EQ(attempts, 1);
}

TEST(HttpTransport, BodiesTravelGzippedBothWays) {
    Platform::Testing::FrameHost host;
    // A bare web server, so what is checked is the client's wire and not the game server's reading of it.
    httplib::Server web;
    // The web server answers on its own thread, so the two captured strings are written under this
    // lock.
    std::mutex mutex;
    std::string encoding;
    std::string body;
    web.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        encoding = request.get_header_value("Content-Encoding");
        body = request.body;
        response.set_content("{}", "application/json");
    });
    // The system picks a free port. Binding before the thread starts makes the number known here.
    const int port = web.bind_to_any_port("127.0.0.1");
    std::thread serving([&web] { web.listen_after_bind(); });
    // Wraps the real HTTP transport, so requests go out over the network while the responses are
    // recorded for the checks below.
    auto recorder = std::make_shared<FaultInjectingTransport>(
        std::make_shared<HttpTransport>("http://127.0.0.1:" + std::to_string(port)));
    Client client(ClientOptions{}, recorder);
    const std::string payload = json{{"save", std::string(2000, 'x')}}.dump();
    host.PumpUntilComplete(client.RpcAsync(*FakeSession(), "big", payload));
    // Stopping makes the listening call return, so the join can finish. After the join nothing
    // else writes the captured strings, and they are read without the lock.
    web.stop();
    serving.join();

    EXPECT_EQ(encoding, "gzip");
    // The web library has already unpacked the body. What remains is the payload as a JSON string,
    // so one parse returns it.
    EXPECT_EQ(json::parse(body), payload);
    ASSERT_EQ(recorder->Responses().size(), 1u);
    // The header still says gzip although the recorded body is already unpacked, which proves that
    // the answer was compressed on the way.
    EXPECT_EQ(FindHeader(recorder->Responses()[0].Headers, "Content-Encoding"), "gzip");
    EXPECT_EQ(recorder->Responses()[0].Body, "{}");
}

TEST(HttpTransport, AnUnreachableServerIsATransportError) {
    Platform::Testing::FrameHost host;
    // A port that was free a moment ago and has nobody listening now.
    int port = 0;
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroing the address leaves the port at 0, which asks the system to choose a free one.
        // getsockname then tells which it chose, in network byte order.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
        ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port = ntohs(address.sin_port);
        close(probe);
    }
    HttpTransport transport("http://127.0.0.1:" + std::to_string(port));
    EXPECT_THROW(host.PumpUntilComplete(
                     transport.SendAsync({"GET", "/healthcheck", {}, ""}, TimeSpan::FromSeconds(5), {})),
                 TransportException);
}

TEST(ClientOptions, ReadsServerUrls) {
    // Without a port the scheme decides: 443 for https and 80 for http. The rejected rows have, in
    // turn, another scheme, no scheme, an empty host, a port above 65535 and a port with letters
    // after its digits.
    const struct {
        const char* url;
        bool valid;
        const char* scheme;
        const char* host;
        int port;
    } cases[] = {
        {"http://127.0.0.1:7350", true, "http", "127.0.0.1", 7350},
        {"https://game.example.org", true, "https", "game.example.org", 443},
        {"http://localhost/", true, "http", "localhost", 80},
        {"ftp://host:21", false, "", "", 0},
        {"127.0.0.1:7350", false, "", "", 0},
        {"http://:7350", false, "", "", 0},
        {"http://host:99999", false, "", "", 0},
        {"http://host:12ab", false, "", "", 0},
    };
    for (const auto& c : cases) {
        const auto options = ClientOptions::FromUrl(c.url);
        ASSERT_EQ(options.has_value(), c.valid) << c.url;
        // Rejected rows hold blank placeholders that are not compared, since there are no options
        // to read.
        if (options) {
            EXPECT_EQ(options->Scheme, c.scheme);
            EXPECT_EQ(options->Host, c.host);
            EXPECT_EQ(options->Port, c.port);
        }
    }
}

}  // namespace
}  // namespace Platform::Services::GameServer::Testing
