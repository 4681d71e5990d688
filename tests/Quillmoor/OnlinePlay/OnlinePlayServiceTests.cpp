/*
 * Checks how the service connects, logs in, renews stored tokens and verifies sessions, with a
 * server core running in the same process. A test prepares a stored token, an injected failure or
 * a clock, starts a service call and pumps frames until it completes. It then compares the outcome
 * with what was left behind: requests sent, the token on disk, the session in the model, analytics
 * events, log entries and screens. The table tests build a new harness for each case, so no
 * account or token passes from one case to the next.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "OnlinePlayTestSupport.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Services/GameServer/Session.h"
#include "Platform/Services/GameServer/TransportException.h"
#include "Quillmoor/OnlinePlay/SessionExtensions.h"
#include "server/ServerSettings.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {
namespace {

using Platform::TimeSpan;
using Platform::Engine::LogType;

// GoogleTest creates the fixture anew for each test, so each one starts with its own harness,
// server and data folder.
class OnlinePlayServiceTest : public ::testing::Test {
protected:
    OnlinePlayHarness h;

    std::shared_ptr<GameServer::ISession> Connect() { return h.Await(h.service->Connect({})); }
    std::string SessionToken() const {
        return h.model->Session().GetOrElse(nullptr) ? h.model->Session().GetOrElse(nullptr)->AuthToken()
                                                     : "";
    }
};

TEST_F(OnlinePlayServiceTest, AFreshInstallLogsInOnceWithTheDeviceIdentifierAndKeepsTheToken) {
    const auto session = Connect();

    ASSERT_NE(session, nullptr);
    EXPECT_EQ(h.Renewals(), 0);
    ASSERT_EQ(h.DeviceLogins(), 1);
    // The login has to be the very first request, which also shows that nothing was tried before
    // it.
    const auto& login = h.faults->Requests().at(0);
    EXPECT_EQ(nlohmann::json::parse(login.Body).at("id"),
              Platform::Engine::DeviceInfo::DeviceUniqueIdentifier());
    // Asks the server to create the account when it does not know the device yet, as on this first
    // start.
    EXPECT_NE(login.Target.find("create=true"), std::string::npos);
    EXPECT_EQ(LoginMethods(*h.analytics), std::vector<std::string>{"Device"});
    // The crash report receives the user name, not the user id that other tests compare.
    EXPECT_EQ(h.CrashReportUserIds(), std::vector<std::string>{session->Username()});
    EXPECT_EQ(h.model->Session().GetOrElse(nullptr), session);
    EXPECT_EQ(h.StoredToken(), session->AuthToken());
    EXPECT_EQ(h.screens->Screens().size(), 0u);
}

// Success means the same user as the session held before, and UserChanged means a different user
// or no session to compare with.
TEST_F(OnlinePlayServiceTest, AuthenticateTellsAChangedUserFromTheSameOne) {
    Connect();
    const std::string firstUser = h.model->Session().GetOrElse(nullptr)->UserId();

    EXPECT_EQ(h.Await(h.service->Authenticate({})), AuthenticationResult::Success);
    EXPECT_EQ(h.model->Session().GetOrElse(nullptr)->UserId(), firstUser);

    // With the session gone there is no earlier user to compare with, so even the same device
    // account counts as changed.
    h.model->SetSession({});
    EXPECT_EQ(h.Await(h.service->Authenticate({})), AuthenticationResult::UserChanged);

    // The fake logs in with a custom id instead of the device identifier, which leads to a
    // different account.
    h.service->RegisterPreferredAuthenticator(std::make_shared<FakeAuthenticator>(
        "Facebook", AuthenticatorStatus::ReadyToAuthenticate, FakeAuthenticator::Outcome::Session));
    EXPECT_EQ(h.Await(h.service->Authenticate({})), AuthenticationResult::UserChanged);
    EXPECT_NE(h.model->Session().GetOrElse(nullptr)->UserId(), firstUser);
    // One entry for the Connect at the top, two for the device logins through Authenticate and one
    // for the preferred authenticator.
    EXPECT_EQ(LoginMethods(*h.analytics),
              (std::vector<std::string>{"Device", "Device", "Device", "Facebook"}));
}

TEST_F(OnlinePlayServiceTest, AStoredTokenOfWhiteSpaceCountsAsAbsent) {
    h.StoreToken(" \t ");
    Connect();
    EXPECT_EQ(h.Renewals(), 0);
    EXPECT_EQ(h.DeviceLogins(), 1);
}

TEST_F(OnlinePlayServiceTest, AValidStoredTokenIsRenewedWithoutALogin) {
    // This login goes straight to the server core and past the recording transport, so it does not
    // show up in the counts below.
    const auto earlier = h.LoginElsewhere(Platform::Engine::DeviceInfo::DeviceUniqueIdentifier());
    h.StoreToken(earlier->AuthToken());
    // Stays within the token's lifetime but moves the server's time on, which the strict
    // comparison of expiry times below depends on.
    h.AdvanceClocks(TimeSpan::FromMinutes(30));

    const auto session = Connect();

    EXPECT_EQ(h.Renewals(), 1);
    EXPECT_EQ(h.DeviceLogins(), 0);
    EXPECT_TRUE(LoginMethods(*h.analytics).empty());
    EXPECT_EQ(session->UserId(), earlier->UserId());
    EXPECT_NE(session->AuthToken(), earlier->AuthToken());
    EXPECT_GT(session->ExpireTime(), earlier->ExpireTime());
    EXPECT_EQ(h.StoredToken(), session->AuthToken());
}

TEST_F(OnlinePlayServiceTest, ABlankRenewedTokenKeepsTheRestoredSession) {
    const auto earlier = h.LoginElsewhere(Platform::Engine::DeviceInfo::DeviceUniqueIdentifier());
    h.StoreToken(earlier->AuthToken());
    // The next request gets this prepared answer instead of reaching the server: a renewal that
    // succeeds but carries a token of three spaces. Storing it would replace a working token with
    // one that counts as absent.
    h.faults->AnswerNext(1, OnlinePlayHarness::RpcAnswer(R"({"accessToken":"   "})"));

    const auto session = Connect();

    EXPECT_EQ(h.Renewals(), 1);
    EXPECT_EQ(h.DeviceLogins(), 0);
    EXPECT_EQ(session->AuthToken(), earlier->AuthToken());
    EXPECT_EQ(h.StoredToken(), earlier->AuthToken());
}

TEST(OnlinePlayServiceCases, ARefusedOrExpiredStoredTokenIsDroppedAndOneLoginFollows) {
    struct Case {
        const char* name;
        // A function rather than a string, because the token has to come from the server of the
        // harness that the case runs on.
        std::function<std::string(OnlinePlayHarness&)> storedToken;
    };
    const std::vector<Case> cases = {
        {"expired",
         [](OnlinePlayHarness& harness) {
             const auto earlier =
                 harness.LoginElsewhere(Platform::Engine::DeviceInfo::DeviceUniqueIdentifier());
             // Three hours take the token past its lifetime, whereas the 30 minutes of the renewal
             // test do not.
             harness.AdvanceClocks(TimeSpan::FromHours(3));
             return earlier->AuthToken();
         }},
        {"signed by another server",
         [](OnlinePlayHarness& harness) {
             auto token =
                 harness.LoginElsewhere(Platform::Engine::DeviceInfo::DeviceUniqueIdentifier())->AuthToken();
             // Picks the fifth character after the last dot, inside the signature: with the dot at
             // index 40 that is index 45. Header and claims stay as they were, so only the
             // signature check can refuse the token.
             char& signature = token[token.rfind('.') + 5];
             // An A becomes B and anything else becomes A, so the character changes whatever it
             // was.
             signature = signature == 'A' ? 'B' : 'A';
             return token;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnlinePlayHarness harness;
        harness.StoreToken(c.storedToken(harness));
        // Read after the token was made, so that only logins caused by Connect are counted.
        const int loginsBefore = harness.DeviceLogins();

        const auto session = harness.Await(harness.service->Connect({}));

        EXPECT_EQ(harness.Renewals(), 1);
        EXPECT_EQ(harness.DeviceLogins() - loginsBefore, 1);
        EXPECT_GE(harness.logs->Count(LogType::Exception, "Auth token invalid"), 1);
        EXPECT_EQ(harness.StoredToken(), session->AuthToken());
        EXPECT_EQ(LoginMethods(*harness.analytics), std::vector<std::string>{"Device"});
    }
}

TEST_F(OnlinePlayServiceTest, ARenewalThatFailsOtherwiseKeepsTheValidSession) {
    const auto earlier = h.LoginElsewhere(Platform::Engine::DeviceInfo::DeviceUniqueIdentifier());
    h.StoreToken(earlier->AuthToken());
    // The renewal request breaks in transport, which says nothing about the token itself. The
    // restored session is therefore kept, unlike after a refusal.
    h.faults->FailNext(1);

    const auto session = Connect();

    EXPECT_EQ(h.DeviceLogins(), 0);
    EXPECT_EQ(session->AuthToken(), earlier->AuthToken());
    EXPECT_GE(h.logs->Count(LogType::Exception, "injected transport failure"), 1);
}

TEST(OnlinePlayServiceCases, PreferredAuthenticatorsDecideBeforeTheDeviceLogin) {
    using Outcome = FakeAuthenticator::Outcome;
    // One row gives the authenticator's status and behaviour, then the expected answer, the number
    // of device logins, the reported methods and whether an exception is logged.
    struct Case {
        const char* name;
        AuthenticatorStatus status;
        Outcome outcome;
        AuthenticationResult expected;
        int deviceLogins;
        std::vector<std::string> loginMethods;
        bool loggedException;
    };
    // Only the status NotApplicable leads on to the device login. Once an authenticator is ready
    // its outcome is final: with no session or an exception the result is Failed and device logins
    // stay at 0.
    const Case cases[] = {
        {"not applicable",
         AuthenticatorStatus::NotApplicable,
         Outcome::Session,
         AuthenticationResult::UserChanged,
         1,
         {"Device"},
         false},
        {"ready with a session",
         AuthenticatorStatus::ReadyToAuthenticate,
         Outcome::Session,
         AuthenticationResult::UserChanged,
         0,
         {"Facebook"},
         false},
        {"ready without a session",
         AuthenticatorStatus::ReadyToAuthenticate,
         Outcome::None,
         AuthenticationResult::Failed,
         0,
         {},
         false},
        {"throwing",
         AuthenticatorStatus::ReadyToAuthenticate,
         Outcome::Throw,
         AuthenticationResult::Failed,
         0,
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnlinePlayHarness harness;
        // Authenticate needs the client that Connect sets up. The records are cleared afterwards,
        // so the checks see only the second login.
        harness.Await(harness.service->Connect({}));
        harness.analytics->Clear();
        harness.logs->Clear();
        const int loginsBefore = harness.DeviceLogins();
        auto authenticator = std::make_shared<FakeAuthenticator>("Facebook", c.status, c.outcome);
        harness.service->RegisterPreferredAuthenticator(authenticator);
        // Without a session to compare with, a login that works answers UserChanged and not
        // Success.
        harness.model->SetSession({});
        // Puts a token in place that has to be gone afterwards: a failure empties the entry and a
        // login overwrites it.
        harness.StoreToken("left over");

        EXPECT_EQ(harness.Await(harness.service->Authenticate({})), c.expected);

        EXPECT_EQ(authenticator->statusCalls, 1);
        EXPECT_EQ(harness.DeviceLogins() - loginsBefore, c.deviceLogins);
        EXPECT_EQ(LoginMethods(*harness.analytics), c.loginMethods);
        EXPECT_EQ(harness.logs->Count(LogType::Exception) > 0, c.loggedException);
        if (c.expected == AuthenticationResult::Failed) {
            EXPECT_FALSE(harness.model->Session().HasValue());
            EXPECT_EQ(harness.StoredToken(), "");
        } else {
            EXPECT_EQ(harness.StoredToken(), harness.model->Session().GetOrElse(nullptr)->AuthToken());
        }
    }
}

TEST_F(OnlinePlayServiceTest, CancellingDuringAuthenticateIsLoggedAndFails) {
    Connect();
    h.service->RegisterPreferredAuthenticator(std::make_shared<FakeAuthenticator>(
        "Facebook", AuthenticatorStatus::ReadyToAuthenticate, FakeAuthenticator::Outcome::WaitForCancel));
    Platform::Async::CancellationTokenSource source;
    const auto result = h.service->Authenticate(source.Token());
    // A few frames show that the call is really waiting on the authenticator before it is
    // cancelled.
    h.host.RunFrames(3);
    ASSERT_FALSE(result.IsCompleted());

    source.Cancel();

    // No frame runs between Cancel and this check, so the call has to finish inside Cancel itself.
    ASSERT_TRUE(result.IsCompleted());
    // The caller gets an ordinary Failed result instead of a cancelled task.
    EXPECT_EQ(result.Result(), AuthenticationResult::Failed);
    EXPECT_EQ(h.logs->Count(LogType::Exception), 1);
    EXPECT_FALSE(h.model->Session().HasValue());
    EXPECT_EQ(h.StoredToken(), "");
}

// Connect was not called, so there is no client yet, and the call ends before it sends a request.
TEST_F(OnlinePlayServiceTest, WithoutAClientAuthenticateWarnsAndFails) {
    EXPECT_EQ(h.Await(h.service->Authenticate({})), AuthenticationResult::Failed);
    EXPECT_EQ(h.logs->Count(LogType::Warning, "Could not authenticate: No valid client available."), 1);
    EXPECT_TRUE(h.faults->Requests().empty());
}

TEST_F(OnlinePlayServiceTest, ConnectWaitsBehindTheFailureScreenAndSharesItsSession) {
    // The first two logins fail and the third works, so the login count goes 1, 2, 3 and two
    // failure screens appear.
    h.faults->FailNext(2);
    const auto first = h.service->Connect({});
    h.RunUntil([&] { return h.screens->OpenCount() == 1; });
    // Joins the connection already under way, so the login count stays at 1.
    const auto second = h.service->Connect({});
    EXPECT_EQ(h.DeviceLogins(), 1);

    // Nothing is retried while the player has not closed the screen.
    h.host.RunFor(3000);
    EXPECT_EQ(h.DeviceLogins(), 1);
    ASSERT_EQ(h.screens->Screens().size(), 1u);
    EXPECT_TRUE(h.screens->Screens()[0].request.isBlocking);
    EXPECT_EQ(h.screens->Screens()[0].request.rootTypeName, "ConnectionFailureUIRoot");
    // The request failed in transport, so there is no server error code to show.
    EXPECT_FALSE(h.screens->FailureScreen(0)->ErrorCode().HasValue());

    h.screens->Close(0);
    // Closing the first screen brought the open count to 0, so reaching 1 again means the second
    // attempt has failed too.
    h.RunUntil([&] { return h.screens->OpenCount() == 1; });
    EXPECT_EQ(h.DeviceLogins(), 2);
    h.screens->CloseOpen();

    const auto session = h.Await(first);
    EXPECT_EQ(h.Await(second), session);
    EXPECT_EQ(h.DeviceLogins(), 3);
    EXPECT_EQ(h.screens->Screens().size(), 2u);
    // A later Connect starts a new connection.
    EXPECT_NE(h.Await(h.service->Connect({})), nullptr);
    // The count stays at 3, because the token stored by the last login spares this connection a
    // device login.
    EXPECT_EQ(h.DeviceLogins(), 3);
}

TEST_F(OnlinePlayServiceTest, CancellingTheFirstCallerCancelsEveryoneWaitingOnTheConnection) {
    h.faults->FailNext(1);
    Platform::Async::CancellationTokenSource source;
    const auto first = h.service->Connect(source.Token());
    h.RunUntil([&] { return h.screens->OpenCount() == 1; });
    // This caller passes a token that is not tied to the source, yet it is cancelled too, because
    // the shared connection runs on the first caller's token.
    const auto second = h.service->Connect({});

    source.Cancel();
    h.host.RunFrames(2);

    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(second.IsCanceled());
    // The next attempt is a connection of its own.
    EXPECT_NE(h.Await(h.service->Connect({})), nullptr);
}

TEST(OnlinePlayServiceCases, EachConnectWritesTheInstallationTokenForItsOwnerOnly) {
    struct Case {
        const char* name;
        std::string token;
    };
    // An empty token is written as well, as {"FIS":""}, so the object exists on the server in both
    // cases.
    for (const Case& c : {Case{"with a token", "fis-token-123"}, Case{"before the token arrived", ""}}) {
        SCOPED_TRACE(c.name);
        OnlinePlayHarness harness;
        harness.firebase->SetFISAuthenticationTokenId(c.token);
        const auto session = harness.Await(harness.service->Connect({}));
        // The write is still on its way when Connect completes. The test waits for the first
        // storage request, then runs five more frames so that a second one would show.
        harness.RunUntil([&] { return harness.RequestCount("/v2/storage") > 0; });
        harness.host.RunFrames(5);

        ASSERT_EQ(harness.RequestCount("/v2/storage"), 1);
        for (const auto& request : harness.faults->Requests()) {
            if (request.Target.starts_with("/v2/storage")) {
                EXPECT_EQ(request.Method, "PUT");
                const auto object = nlohmann::json::parse(request.Body).at("objects").at(0);
                EXPECT_EQ(object.at("collection"), "Services");
                EXPECT_EQ(object.at("key"), "Firebase");
                // The value is a string that itself holds JSON, so it has to be parsed a second
                // time.
                EXPECT_EQ(nlohmann::json::parse(object.at("value").get<std::string>()),
                          (nlohmann::json{{"FIS", c.token}}));
                EXPECT_EQ(object.at("permissionRead"), 1);
                EXPECT_FALSE(object.contains("permissionWrite"));
            }
        }
        // Reads the object back to show that the server stored it. This has to follow the count
        // above, since the reader sends through the same recorded transport.
        GameServer::Client reader(GameServer::ClientOptions{}, harness.faults);
        const auto stored = harness.Await(
            reader.ReadStorageObjectsAsync(*session, {{"Services", "Firebase", session->UserId()}}));
        ASSERT_EQ(stored.Objects.size(), 1u);
        EXPECT_EQ(nlohmann::json::parse(stored.Objects[0].Value), (nlohmann::json{{"FIS", c.token}}));
    }
}

TEST_F(OnlinePlayServiceTest, VerifySessionLogsInOnlyWhenTheSessionEndsWithinTenSeconds) {
    const auto session = Connect();
    const auto expiry = SessionExtensions::GetExpiredDate(*session);
    EXPECT_EQ(expiry.Kind(), Platform::DateTimeKind::Utc);
    EXPECT_EQ(expiry.ToUnixTimeSeconds(), session->ExpireTime());
    const auto requests = h.faults->Requests().size();

    // Eleven seconds before the end the same session object comes back and no request is sent.
    h.host.Clock().SetUtcNow(expiry - TimeSpan::FromSeconds(11));
    EXPECT_EQ(h.Await(h.service->VerifySession({})).GetOrElse(nullptr), session);
    EXPECT_EQ(h.faults->Requests().size(), requests);

    // Exactly ten seconds left already counts as ending, so a login follows. Only the client's
    // clock is moved, while the server's stays where it was.
    h.host.Clock().SetUtcNow(expiry - TimeSpan::FromSeconds(10));
    const auto renewed = h.Await(h.service->VerifySession({})).GetOrElse(nullptr);
    EXPECT_EQ(h.DeviceLogins(), 2);
    ASSERT_NE(renewed, nullptr);
    EXPECT_NE(renewed, session);
}

TEST_F(OnlinePlayServiceTest, VerifySessionAnswersNoneWhenTheLoginFails) {
    Connect();
    // With no session held, VerifySession has to log in, and the failure injected next hits that
    // login. The caller gets an empty answer, not an exception.
    h.model->SetSession({});
    h.faults->FailNext(1);
    EXPECT_FALSE(h.Await(h.service->VerifySession({})).HasValue());
    EXPECT_GE(h.logs->Count(LogType::Exception, "injected transport failure"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
