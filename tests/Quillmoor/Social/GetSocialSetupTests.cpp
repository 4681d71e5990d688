/*
 * Exercises the wrapper's set-up, from sign-in with its retries to the loading of referrals, and
 * then the calls that depend on it, such as channels, invites and identities. Time passes in
 * simulated frames, so waits of many seconds run quickly and can be checked at chosen moments.
 * Results are read from the service's JSON dump, the model, the signal bus and a captured log; the
 * log matters because failed tries are told apart there by level and text. Two helpers of the
 * friends and trust logic are tested without the fixture.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "GetSocialHarness.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/Log.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"
#include "Quillmoor/Social/GetSocial/GetSocialAggregate.h"
#include "Quillmoor/Social/GetSocial/ReferralUserComparer.h"
#include "Quillmoor/Social/GetSocial/ReferralUsersUpdatedSignal.h"
#include "Support/EngineFixture.h"
#include "Support/FrameHost.h"

namespace Tarnwick::Quillmoor::Social::Testing {
namespace {

using nlohmann::json;
using Platform::TimeSpan;
using Platform::Engine::LogType;

// The set-up and the calls that need no popup layer, on frames of 100 ms.
class GetSocialSetupTest : public ::testing::Test {
protected:
    // With 100 ms a frame, a five-second wait takes 50 frames.
    Platform::Testing::FrameHost host{100.0};
    // Must be declared before the harness, whose initialiser takes the folder's path.
    Platform::Testing::TempFolder folder;
    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    // The log handler is global, so the one found at the start is kept and put back for the tests
    // that follow.
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous;
    GetSocialHarness h{folder.Path()};
    std::shared_ptr<GetSocialController> controller;
    int referralUpdates = 0;
    std::vector<std::string> claimSignals;
    std::vector<Platform::Subscription> subscriptions;

    void SetUp() override {
        previous = Platform::Engine::Debug::GetLogHandler();
        // Installed before Build, so messages logged while the container resolves are captured as
        // well.
        Platform::Engine::Debug::SetLogHandler(logs);
        h.Build();
        controller = h.Controller();
        // Subscribed before any test starts the set-up, so the signal of the first referral load
        // is counted too.
        subscriptions.push_back(h.Bus().Subscribe<ReferralUsersUpdatedSignal>(
            [this](const ReferralUsersUpdatedSignal&) { ++referralUpdates; }));
        subscriptions.push_back(h.Bus().Subscribe<DeepLinking::DeepLinks::ClaimPromoCode>(
            [this](const DeepLinking::DeepLinks::ClaimPromoCode& signal) {
                claimSignals.push_back(signal.Code());
            }));
    }
    void TearDown() override {
        // Ends the subscriptions first, while the bus still exists; their callbacks write into
        // this fixture.
        subscriptions.clear();
        controller.reset();
        Platform::Engine::Debug::SetLogHandler(previous);
    }

    // Parses a fresh dump at each call, so a value kept in a variable does not follow later
    // changes.
    json Dump() const { return json::parse(h.service->DumpJson()); }
    // Returns when the whole set-up has ended, so it suits cases where a try can succeed; with a
    // lasting failure the retries would go on.
    void SetUpService() { host.PumpUntilComplete(controller->SetupAsync({})); }
    // Signs the service in without the wrapper.
    void SignInDirectly() {
        // Uses the identity and token the wrapper would use, so the wrapper later finds the
        // service already signed in as player-1.
        h.service->Init(
            Invites::Identity::Custom("Nakama", "player-1",
                                      Invites::InviteSettings::TokenFor(kInvitesKey, "player-1")),
            [] {}, [](const Invites::InviteError&) {});
        // The sign-in is answered on a later frame, not inside Init.
        host.RunFrame();
    }
};

TEST_F(GetSocialSetupTest, TheFirstTrySignsInListensLoadsTheReferralsAndMakesThemFriends) {
    h.service->AddReferral("friend-1", false);
    SetUpService();

    const json dump = Dump();
    EXPECT_EQ(dump["initialized"], true);
    EXPECT_EQ(dump["identities"], json::parse(R"({"Nakama": "player-1"})"));
    EXPECT_EQ(dump["friends"], json::array({"friend-1"}));
    ASSERT_EQ(h.Model().ReferralUsers().size(), 1u);
    EXPECT_EQ(h.Model().ReferralUsers()[0].Id, "friend-1");
    EXPECT_EQ(referralUpdates, 1);
    // One token request means the first try was enough.
    EXPECT_EQ(h.onlinePlay->tokenRequests, 1);
    EXPECT_EQ(logs->Count(LogType::Exception), 0);

    // The listener turns a promo code of the install link into a claim; a link without one does nothing.
    h.service->DeliverReferralData({{{"campaign", "spring"}}});
    h.service->DeliverReferralData({{{"promo_code", "WELCOME"}}});
    host.RunFrames(2);
    EXPECT_EQ(claimSignals, std::vector<std::string>{"WELCOME"});
}

TEST_F(GetSocialSetupTest, RefusedSignInsAreLoggedOnceEachAndRetriedAfterDoublingWaits) {
    h.service->SetSignInFailure("down for maintenance");
    const auto setup = controller->SetupAsync({});
    // Tries at 0, 5, 15 and 35 s of real time (each answered a frame or two later).
    const std::vector<std::pair<double, int>> expected = {{4900, 1},  {5800, 2},  {14900, 2},
                                                          {15800, 3}, {34900, 3}, {35800, 4}};
    double elapsed = 0;
    for (const auto& [at, failures] : expected) {
        // Adds up the frames that really ran instead of the time asked for, so rounding to whole
        // frames does not build up over the table.
        elapsed += host.RunFor(at - elapsed) * host.FrameMs();
        EXPECT_EQ(logs->Count(LogType::Exception, "down for maintenance"), failures) << "at " << at << " ms";
    }
    h.service->SetSignInFailure(std::nullopt);
    // The next wait is 40 s, which puts the fifth try at about 75 s; running 40 s on from 35.8 s
    // ends just after it.
    host.RunFor(40000);
    ASSERT_TRUE(setup.IsCompletedSuccessfully());
    EXPECT_EQ(logs->Count(LogType::Exception), 4);
    EXPECT_EQ(Dump()["initialized"], true);
}

TEST(GetSocialRetryDelay, DoublesFromFiveSecondsAndStopsAtFiveMinutes) {
    // Doubling 160 would give 320, which is cut to 300, and 300 then stays at 300.
    const std::vector<std::pair<int, int>> cases = {{5, 10}, {10, 20}, {80, 160}, {160, 300}, {300, 300}};
    for (const auto& [current, next] : cases) {
        EXPECT_EQ(GetSocialController::NextRetryDelay(TimeSpan::FromSeconds(current)),
                  TimeSpan::FromSeconds(next))
            << current;
    }
}

TEST_F(GetSocialSetupTest, CancellingTheWaitBetweenTriesEndsTheSetUpAtOnce) {
    h.service->SetSignInFailure("down");
    Platform::Async::CancellationTokenSource source;
    const auto setup = controller->SetupAsync(source.Token());
    // One second is enough for the first try to fail, and the five-second wait is then under way.
    host.RunFor(1000);
    source.Cancel();
    host.RunFrame();
    EXPECT_TRUE(setup.IsCanceled());
    h.service->SetSignInFailure(std::nullopt);
    // The failure is lifted and ten seconds cover the time of the next try, so a retry that had
    // survived the cancelling would sign in and be seen below.
    host.RunFor(10000);
    EXPECT_EQ(logs->Count(LogType::Exception), 1);
    EXPECT_EQ(Dump()["initialized"], false);
}

TEST_F(GetSocialSetupTest, AnInitialisedServiceIsNotSignedInAgainNorListenedToButStillLoaded) {
    SignInDirectly();
    h.service->AddReferral("friend-1", false);
    SetUpService();
    // The token is asked for as part of signing in, so no request shows that this step was
    // skipped.
    EXPECT_EQ(h.onlinePlay->tokenRequests, 0);
    EXPECT_EQ(h.Model().ReferralUsers().size(), 1u);
    EXPECT_EQ(Dump()["friends"], json::array({"friend-1"}));
    // The wrapper attaches its install-link listener along with its own sign-in, so here the code
    // reaches nobody.
    h.service->DeliverReferralData({{{"promo_code", "WELCOME"}}});
    host.RunFrames(2);
    EXPECT_TRUE(claimSignals.empty());
}

TEST_F(GetSocialSetupTest, WithoutAGameServerUserNoSignInIsMadeAndTheTryCountsAsFailed) {
    h.onlinePlay->userId = {};
    const auto setup = controller->SetupAsync({});
    // Six seconds take in the tries at 0 and 5 s, hence two warnings.
    host.RunFor(6000);
    EXPECT_EQ(logs->Count(LogType::Warning, "no game-server user id"), 2);
    EXPECT_EQ(h.onlinePlay->tokenRequests, 0);
    EXPECT_EQ(Dump()["initialized"], false);

    // The waiting set-up reads the user id anew at its next try, so it completes without being
    // started again.
    h.onlinePlay->userId = std::string("player-1");
    host.PumpUntilComplete(setup);
    EXPECT_EQ(Dump()["userId"], "player-1");
}

TEST_F(GetSocialSetupTest, WhileTheServerGivesNoTokenEachTryIsAWarningNotAnError) {
    h.onlinePlay->noToken = true;
    const auto setup = controller->SetupAsync({});
    host.RunFor(6000);
    EXPECT_EQ(logs->Count(LogType::Warning, "gave no token"), 2);
    // A missing token is expected for a while, so it must not be reported as an exception; the
    // retries run as for other failures.
    EXPECT_EQ(logs->Count(LogType::Exception), 0);
    h.onlinePlay->noToken = false;
    host.PumpUntilComplete(setup);
    EXPECT_EQ(Dump()["initialized"], true);
}

TEST_F(GetSocialSetupTest, ATokenNotIssuedForThePlayerIsRefused) {
    // Made for the right player but with another key, so the service cannot accept it.
    h.onlinePlay->token = Invites::InviteSettings::TokenFor("another-key", "player-1");
    const auto setup = controller->SetupAsync({});
    host.RunFor(1000);
    EXPECT_EQ(logs->Count(LogType::Exception, "access token was refused"), 1);
    EXPECT_EQ(Dump()["initialized"], false);
    // The server's fixed-suffix token of old is no better.
    h.onlinePlay->token = std::string("player-1abcdef");
    // Together with the first second this passes the retry at 5 s, which picks up the new token.
    host.RunFor(5000);
    EXPECT_EQ(logs->Count(LogType::Exception, "access token was refused"), 2);
    // A refused token does not end the set-up, which keeps waiting for its next try.
    EXPECT_FALSE(setup.IsCompleted());
}

TEST_F(GetSocialSetupTest, ReferralUsersNeedTheServiceAndAnEmptyPageStillSignals) {
    // The call completes normally although the service is not ready: the failure goes to the log,
    // and no signal is sent.
    host.PumpUntilComplete(controller->UpdateReferralUsers({}));
    EXPECT_EQ(
        logs->Count(LogType::Exception, "Tried to update referral users when GetSocial is not initialized."),
        1);
    EXPECT_EQ(referralUpdates, 0);

    SetUpService();
    // The load at the end of the set-up finds no referrals and signals all the same, so listeners
    // learn that the list is known to be empty.
    EXPECT_EQ(referralUpdates, 1);
    EXPECT_TRUE(h.Model().ReferralUsers().empty());
    h.service->AddReferral("friend-2", true);
    host.PumpUntilComplete(controller->UpdateReferralUsers({}));
    EXPECT_EQ(referralUpdates, 2);
    EXPECT_EQ(h.Model().ReferralUsers().size(), 1u);
}

TEST_F(GetSocialSetupTest, ChannelsComeByDisplayOrderAndARefusedListIsEmpty) {
    // A refusal reaches the caller as an empty list, not as a faulted task.
    const auto refused = host.PumpUntilComplete(controller->GetInvitePlatforms({}));
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(logs->Count(LogType::Exception), 1);

    SetUpService();
    const auto channels = host.PumpUntilComplete(controller->GetInvitePlatforms({}));
    std::vector<std::string> ids;
    for (const auto& channel : channels) {
        ids.push_back(channel->Id());
    }
    // The service lists facebook first; display orders 1, 2 and 3 give this sequence.
    EXPECT_EQ(ids, (std::vector<std::string>{"messages", "email", "facebook"}));
    EXPECT_EQ(channels[0]->Name(), "Messages");
    EXPECT_EQ(channels[0]->IconUrl(), "icons/messages.png");
}

TEST_F(GetSocialSetupTest, AnInviteBeforeTheSetUpShowsTheFailureScreenAndSendsNothing) {
    const auto send = controller->SendInvite("email", {});
    host.RunFrames(3);
    EXPECT_EQ(logs->Count(LogType::Exception, "Tried to send invite when GetSocial is not initialized."), 1);
    ASSERT_EQ(h.screens->shown.size(), 1u);
    EXPECT_EQ(h.screens->shown[0].rootTypeName, "ConnectionFailureUIRoot");
    // The invite stays open for as long as the failure screen does, so a caller cannot go on
    // before the player has closed it.
    EXPECT_FALSE(send.IsCompleted());
    h.screens->CloseAll();
    host.PumpUntilComplete(send);
    EXPECT_EQ(Dump()["sent"], json::array());
}

TEST_F(GetSocialSetupTest, InvitesSentBackedOutOrFailedEndAsTheChannelSaid) {
    SetUpService();
    host.PumpUntilComplete(controller->SendInvite("email", {}));
    EXPECT_EQ(Dump()["sent"].size(), 1u);

    // Settles the outcome of the next send, and must therefore be queued before the call.
    h.service->QueueSendOutcome(Invites::LocalInviteService::SendOutcome::Cancel);
    const auto cancelled = controller->SendInvite("messages", {});
    host.RunFrames(3);
    // Backing out ends the task as cancelled and logs a warning, while an error below faults it
    // and logs an exception; callers can tell the two apart.
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(logs->Count(LogType::Warning, "Get Social: Canceled invite from channel 'messages'"), 1);

    h.service->QueueSendOutcome(Invites::LocalInviteService::SendOutcome::Error);
    const auto failed = controller->SendInvite("facebook", {});
    host.RunFrames(3);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(logs->Count(LogType::Exception, "Get Social: Error invite from channel 'facebook'"), 1);
    // Still the one invite from the start; neither the cancelled nor the failed one was recorded
    // as sent.
    EXPECT_EQ(Dump()["sent"].size(), 1u);
}

TEST_F(GetSocialSetupTest, IdentitiesNeedTheServiceAndASignedInUser) {
    // Before the set-up the answer is empty and an exception is logged, but nothing is thrown.
    EXPECT_FALSE(controller->GetIdentity("Nakama").HasValue());
    EXPECT_EQ(
        logs->Count(LogType::Exception, "GetSocial user cannot be accessed before GetSocial is initialized!"),
        1);

    SetUpService();
    EXPECT_EQ(controller->GetIdentity("Nakama").GetOrElse({}), "player-1");
    EXPECT_FALSE(controller->GetIdentity("Facebook").HasValue());
}

TEST_F(GetSocialSetupTest, LinkingTheGameServerIdentityKeepsOneAndSwitchesOnAConflict) {
    SetUpService();
    host.PumpUntilComplete(controller->LinkNakamaIdentity({}));
    // The single request stems from the set-up, so linking returned before asking for another
    // token.
    EXPECT_EQ(h.onlinePlay->tokenRequests, 1) << "a user with a \"Nakama\" identity is left as it is";

    // Signed in under another provider while the game-server identity belongs to user player-1.
    h.service->Init(
        Invites::Identity::Custom("Other", "x", Invites::InviteSettings::TokenFor(kInvitesKey, "x")), [] {},
        [](const Invites::InviteError&) {});
    host.RunFrame();
    ASSERT_EQ(h.service->CurrentUser()->Id, "x");
    host.PumpUntilComplete(controller->LinkNakamaIdentity({}));
    // The conflict is settled in favour of the identity's existing owner: the service switches to
    // player-1 instead of moving the identity to "x".
    EXPECT_EQ(h.service->CurrentUser()->Id, "player-1");
    EXPECT_EQ(logs->Count(LogType::Exception), 0);
}

TEST(ReferralUserComparerTest, MissingIdsEqualNothingAndCaseCounts) {
    using Tarnwick::Common::Option;
    const ReferralUserComparer comparer;
    // Two missing ids are unequal, while two empty strings are equal: an empty id counts as a
    // value.
    const struct {
        Option<std::string> x;
        Option<std::string> y;
        bool equal;
    } cases[] = {{{}, {}, false},
                 {std::string("a"), {}, false},
                 {std::string("a"), std::string("A"), false},
                 {std::string("a"), std::string("a"), true},
                 {std::string(""), std::string(""), true}};
    for (const auto& c : cases) {
        EXPECT_EQ(comparer.Equals(c.x, c.y), c.equal)
            << c.x.GetOrElse("<none>") << " " << c.y.GetOrElse("<none>");
    }
}

TEST(GetSocialAggregateTest, OnlyUsersFlaggedSuspiciousAreNotTrusted) {
    auto model = std::make_shared<GetSocialModel>();
    std::vector<Invites::ReferralUser> users(5);
    // One flag per user in order, with nullptr for a user whose event data has no flag at all.
    // "TRUE" and "True" both count as suspicious, so case is ignored; "maybe" does not count, so
    // u3 stays trusted like u0 and u4.
    const char* flags[] = {"false", "TRUE", "True", "maybe", nullptr};
    for (size_t i = 0; i < users.size(); ++i) {
        users[i].Id = "u" + std::to_string(i);
        if (flags[i]) {
            users[i].EventData["$suspicious"] = flags[i];
        }
    }
    model->SetReferralUsers(users);
    std::vector<std::string> trusted;
    for (const auto& user : GetSocialAggregate(model).TrustedReferralUsers()) {
        trusted.push_back(user.Id);
    }
    EXPECT_EQ(trusted, (std::vector<std::string>{"u0", "u3", "u4"}));
    // Of these four channels, facebook alone is expected to report that an invite was cancelled.
    for (const auto& [id, cancels] : std::vector<std::pair<std::string, bool>>{
             {"facebook", true}, {"email", false}, {"sms", false}, {"messages", false}}) {
        EXPECT_EQ(GetSocialAggregate::DoesInviteChannelSupportCancel(id), cancels) << id;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Social::Testing
