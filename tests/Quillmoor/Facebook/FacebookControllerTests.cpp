/*
 * Runs the Facebook controller against a scripted SDK, a test transport and recording doubles from
 * the shared fixture. The first group covers its role as an authenticator: a social id either logs
 * in to the account it is linked to or gets linked to the device's session. The second group
 * covers the log-in flow on top of that, with its input block, save sync, re-authentication,
 * post-login handlers and failure screen. The last tests cover friends and the desktop variant.
 * Tasks advance as frames run, so a test starts an operation, runs frames or awaits it, and then
 * reads the doubles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FacebookTestSupport.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Ui/Texture.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Facebook/DesktopFacebookController.h"

namespace Tarnwick::Quillmoor::Facebook::Testing {
namespace {

using OnlinePlay::AuthenticatorStatus;

// Counts since the log was last cleared, so a test with several cases has to clear it before each
// one.
int Exceptions(Platform::Testing::LogCapture& logs) {
    return logs.Count(Platform::Engine::LogType::Exception);
}

// ---- Authenticator

TEST_F(FacebookFixture, ItRegistersAsThePreferredLoginNamedFacebook) {
    ASSERT_EQ(service->authenticators.size(), 1u);
    EXPECT_EQ(service->authenticators[0]->Name(), "Facebook");
    EXPECT_EQ(facebook->Name(), "Facebook");
    LogInSdk();
    EXPECT_EQ(Await(service->authenticators[0]->DetermineStatus({})),
              AuthenticatorStatus::ReadyToAuthenticate)
        << "the registered login is this controller's";
    // Logging out leaves the SDK initialised, and the activation count is still the one from
    // start-up.
    sdk->LogOut();
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(sdk->DumpState()["activations"], 1);
    // A pause followed by a resume raises the count from 1 to 2, so the pair reports one
    // activation, not two.
    pause->event.Invoke(true);
    pause->event.Invoke(false);
    RunFrames(2);
    EXPECT_EQ(sdk->DumpState()["activations"], 2) << "a resume reports the activation again";
}

TEST_F(FacebookFixture, WithoutALogInTheStatusIsNotApplicableAndNothingReachesTheServer) {
    EXPECT_EQ(Await(facebook->DetermineStatus({})), AuthenticatorStatus::NotApplicable);
    // The dialog is scripted to be cancelled, so Authenticate gets no social id and has to give up
    // before sending a request.
    Queue("cancel");
    EXPECT_FALSE(Await(facebook->Authenticate(client, {})).HasValue());
    EXPECT_TRUE(transport->Requests().empty());
    EXPECT_FALSE(sdk->IsLoggedIn());
}

TEST_F(FacebookFixture, AFreshIdIsLinkedToTheDeviceSessionWhichIsReturned) {
    // The server does not know the social id yet, so the direct log-in is refused and the id is
    // linked to this session instead. The account found for "100001" afterwards is therefore the
    // device's own user.
    service->session = DeviceSession("device-aaaa-0001");
    LogInSdk();
    EXPECT_EQ(Await(facebook->DetermineStatus({})), AuthenticatorStatus::ReadyToAuthenticate);
    const SessionOption session = Await(facebook->Authenticate(client, {}));
    ASSERT_TRUE(session.HasValue());
    EXPECT_EQ(session.GetOrElse(nullptr)->UserId(), service->session->UserId());
    EXPECT_EQ(AccountOf("100001"), service->session->UserId());
    EXPECT_EQ(Exceptions(Logs()), 0) << "the refused direct login is not logged";
    EXPECT_FALSE(facebook->IsLinkingInProgress());
    EXPECT_EQ(sdk->LastPermissions().size(), 0u) << "no SDK dialog was needed";
}

TEST_F(FacebookFixture, AnIdLinkedToAnotherAccountLogsThisDeviceInAsThatAccount) {
    const SessionPtr first = DeviceSession("device-aaaa-0001");
    // Links the id to the first device's account directly through the client, with a token signed
    // for ten minutes ahead. The controller is not involved yet, so the log-in below meets a link
    // that already exists.
    Await(client->LinkFacebookAsync(*first, SocialNetwork::LocalSocialNetwork::SignToken(
                                                kSocialKey, "100001", std::time(nullptr) + 600)));
    service->session = DeviceSession("device-bbbb-0002");
    LogInSdk();
    const SessionOption session = Await(facebook->Authenticate(client, {}));
    // The returned user is the first device's, although the current session belongs to the second.
    // An existing link wins over the device session.
    EXPECT_EQ(session.GetOrElse(nullptr)->UserId(), first->UserId());
    EXPECT_EQ(service->verifications, 0) << "no link was needed";
}

TEST_F(FacebookFixture, RefusalsAroundAFreshSdkLogInEndInALogOut) {
    // An attempt is a direct log-in followed by a link, so a plan lists refusals in pairs: 404 for
    // the log-in, 409 for the link. In the first case both attempts use up a pair and two
    // exceptions are logged, one per refused link. In the second case the plan ends after one
    // pair, the retry reaches the test server and links, and one exception remains. In the third
    // there is no device session, so no link is tried and nothing is logged.
    const struct {
        const char* what;
        std::vector<GameServer::WireResponse> plan;
        bool deviceSession;
        // Whom the SDK's dialog accepts inside the login.
        const char* dialogAccount;
        bool session;
        int exceptions;
        bool loggedInAfter;
    } cases[] = {
        {"both links refused",
         {Refusal(404, 5), Refusal(409, 6), Refusal(404, 5), Refusal(409, 6)},
         true,
         "100001",
         false,
         2,
         false},
        {"the second attempt links", {Refusal(404, 5), Refusal(409, 6)}, true, "100001", true, 1, true},
        {"no session to link to", {}, false, "100002", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Logs().Clear();
        // Each case with a session gets a device id of its own, so its account is not shared with
        // another case.
        service->session = c.deviceSession ? DeviceSession(std::string("device-") + c.what) : nullptr;
        if (!sdk->IsLoggedIn()) {
            LogInSdk("100002");
        }
        for (const auto& response : c.plan) {
            transport->AnswerNext(1, response);
        }
        // This answer is for the dialog that Authenticate opens after its first attempt fails. The
        // account from LogInSdk serves the first attempt, and the one accepted here serves the
        // second.
        Queue("accept", c.dialogAccount);
        const SessionOption session = Await(facebook->Authenticate(client, {}));
        EXPECT_EQ(session.HasValue(), c.session);
        EXPECT_EQ(Exceptions(Logs()), c.exceptions);
        EXPECT_EQ(sdk->IsLoggedIn(), c.loggedInAfter);
        // LogInSdk leaves the permissions empty, so finding them filled proves that Authenticate
        // itself opened the dialog.
        EXPECT_EQ(sdk->LastPermissions(), (std::vector<std::string>{"public_profile", "user_friends"}));
        EXPECT_FALSE(facebook->IsLinkingInProgress());
        if (sdk->IsLoggedIn()) {
            // Unlink for the next case: a new social id.
            sdk->LogOut();
        }
    }
}

TEST_F(FacebookFixture, WhileTheLinkWaitsTheStatusIsNotApplicableAndACancellationClearsTheFlag) {
    service->session = DeviceSession("device-aaaa-0001");
    LogInSdk();
    // Makes the link wait at its verification, so the test can look at the controller while
    // linking is under way.
    service->hold.emplace();
    Platform::Async::CancellationTokenSource cancel;
    const auto authenticating = facebook->Authenticate(client, cancel.Token());
    // The flag is read after the verification call has been reached; checked right after
    // Authenticate, it could be too early.
    RunUntilAnswered([&] { return service->verifications == 1; });
    EXPECT_TRUE(facebook->IsLinkingInProgress());
    EXPECT_EQ(Await(facebook->DetermineStatus({})), AuthenticatorStatus::NotApplicable);

    cancel.Cancel();
    RunUntilAnswered([&] { return authenticating.IsCompleted(); });
    EXPECT_TRUE(authenticating.IsCanceled());
    EXPECT_FALSE(facebook->IsLinkingInProgress());
    // The SDK log-in outlives the cancellation, so once the flag is cleared the controller is
    // ready for another attempt. A flag left set would keep it at NotApplicable.
    EXPECT_EQ(Await(facebook->DetermineStatus({})), AuthenticatorStatus::ReadyToAuthenticate);
}

// ---- Log-in flow

TEST_F(FacebookFixture, LoggedInAlreadyTheLogInReturnsAtOnce) {
    LogInSdk();
    std::vector<std::string> journal;
    const auto reward = std::make_shared<RecordingHandler>(journal, "reward");
    facebook->RegisterPostLoginHandler(reward);
    const auto login = facebook->LogIn({});
    // The task must be complete without a frame being run. No block is taken, nothing is synced,
    // and the registered handler is not called, because no new log-in took place.
    EXPECT_TRUE(login.IsCompletedSuccessfully());
    EXPECT_TRUE(blocks->TakenLabels().empty());
    EXPECT_TRUE(save->syncRestartFlags.empty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(FacebookFixture, WithoutNetworkTheFailureScreenShowsAndNothingIsSynced) {
    network->reachable = false;
    const auto login = facebook->LogIn({});
    RunUntil([] {
        return Platform::Ui::UiPath::Find("ConnectionFailureUIRoot(Clone)/Content/OkButton") != nullptr;
    });
    RunFrames(30);
    // A block's label contains the source file that took it, so renaming that file breaks this
    // check.
    const auto held = blocks->HeldLabels();
    EXPECT_TRUE(std::any_of(held.begin(), held.end(), [](const std::string& label) {
        return label.find("FacebookController.cpp") != std::string::npos;
    })) << "the flow holds its block while the screen shows";
    ClickPath("ConnectionFailureUIRoot(Clone)/Content/OkButton");
    Await(login);
    EXPECT_TRUE(save->syncRestartFlags.empty());
    EXPECT_TRUE(sdk->LastPermissions().empty()) << "no SDK log-in";
    EXPECT_EQ(blocks->HeldCount(), 0u);
}

TEST_F(FacebookFixture, ACancelledOrFailedDialogShowsTheFailureScreenAndRunsNoHandler) {
    std::vector<std::string> journal;
    const auto reward = std::make_shared<RecordingHandler>(journal, "reward");
    facebook->RegisterPostLoginHandler(reward);
    for (const char* outcome : {"cancel", "error"}) {
        SCOPED_TRACE(outcome);
        Queue(outcome);
        const auto login = facebook->LogIn({});
        RunUntil([] {
            return Platform::Ui::UiPath::Find("ConnectionFailureUIRoot(Clone)/Content/OkButton") != nullptr;
        });
        RunFrames(30);
        ClickPath("ConnectionFailureUIRoot(Clone)/Content/OkButton");
        Await(login);
        RunFrames(30);
    }
    // One sync per attempt, although both log-ins failed: the sync comes before the dialog.
    // Re-authentication and the handlers depend on the dialog's success and are not reached.
    EXPECT_EQ(save->syncRestartFlags, (std::vector<bool>{true, true}));
    EXPECT_EQ(save->reAuthentications, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(blocks->HeldCount(), 0u);
}

TEST_F(FacebookFixture, ASuccessSyncsReAuthenticatesAndRunsTheHandlersInOrder) {
    std::vector<std::string> journal;
    // Both hooks write to the same journal as the handlers, so a single comparison checks the
    // order of the whole flow. The re-authentication entry also records whether the SDK was logged
    // in at that moment.
    save->onSync = [&] { journal.push_back("sync"); };
    save->onReAuthenticate = [&] {
        journal.push_back(sdk->IsLoggedIn() ? "reauthenticate as social" : "reauthenticate as device");
    };
    auto first = std::make_shared<RecordingHandler>(journal, "first");
    auto second = std::make_shared<RecordingHandler>(journal, "second");
    auto third = std::make_shared<RecordingHandler>(journal, "third");
    // The first handler unregisters itself mid-walk; the walk goes on over what was registered.
    first->during = [&] { facebook->UnRegisterPostLoginHandler(first); };
    facebook->RegisterPostLoginHandler(first);
    facebook->RegisterPostLoginHandler(second);
    facebook->RegisterPostLoginHandler(third);
    facebook->UnRegisterPostLoginHandler(third);

    // No dialog outcome is queued here, and the log-in still succeeds; tests that need a refusal
    // queue one.
    Await(facebook->LogIn({}));
    // The second handler still runs although the first left the list during the walk. The third
    // was unregistered before the log-in and does not appear.
    EXPECT_EQ(journal, (std::vector<std::string>{"sync", "reauthenticate as social", "first", "second"}));
    EXPECT_EQ(save->syncRestartFlags, (std::vector<bool>{true}));
    EXPECT_EQ(blocks->HeldCount(), 0u);
    EXPECT_EQ(blocks->TakenLabels().size(), 1u);

    journal.clear();
    Await(facebook->LogOut({}));
    // Logging out also syncs first, and it drops the SDK log-in before re-authenticating, so the
    // session returns to the device. No post-login handler runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"sync", "reauthenticate as device"}));
    Await(facebook->LogIn({}));
    EXPECT_EQ(journal.back(), "second") << "the handler that left runs no more";
}

TEST_F(FacebookFixture, TheConnectScreenStartsTheLogInOnlyOnConnect) {
    const auto closed = facebook->ShowLogInFlow({});
    RunUntil([] {
        return Platform::Ui::UiPath::Find("FacebookConnectUIRoot(Clone)/Content/CloseButton") != nullptr;
    });
    RunFrames(30);
    ClickPath("FacebookConnectUIRoot(Clone)/Content/CloseButton");
    Await(closed);
    // Closing the screen completes the flow normally, with no SDK log-in and no sync.
    EXPECT_FALSE(sdk->IsLoggedIn());
    EXPECT_TRUE(save->syncRestartFlags.empty());

    const auto connected = facebook->ShowLogInFlow({});
    RunUntil([] {
        return Platform::Ui::UiPath::Find("FacebookConnectUIRoot(Clone)/Content/ConnectButton") != nullptr;
    });
    RunFrames(30);
    ClickPath("FacebookConnectUIRoot(Clone)/Content/ConnectButton");
    Await(connected);
    EXPECT_TRUE(sdk->IsLoggedIn());
    // The connect button leads into the full log-in, so the flow's task does not finish before the
    // re-authentication has been made.
    EXPECT_EQ(save->reAuthentications, 1);
}

// ---- Friends

TEST_F(FacebookFixture, FriendsAndTheirPicturesComeFromTheGraph) {
    LogInSdk();
    EXPECT_EQ(Await(facebook->GetFriendIDs({})), (std::vector<std::string>{"100002", "100003"}));
    const auto picture = Await(facebook->GetFriendPicture("100002", {}));
    // Stops the test on an empty option; the sprite read below would otherwise be a null pointer.
    ASSERT_TRUE(picture.HasValue());
    const Platform::Ui::SpritePtr sprite = picture.GetOrElse(nullptr);
    EXPECT_EQ(sprite->GetTexture()->Width(), 128);
    EXPECT_EQ(sprite->Pivot().x, 0.5F);
    // An id without a picture gives an empty option and not a failed task.
    EXPECT_FALSE(Await(facebook->GetFriendPicture("999999", {})).HasValue());

    Platform::Async::CancellationTokenSource cancel;
    const auto cancelled = facebook->GetFriendPicture("100002", cancel.Token());
    // The token is cancelled after the request has started, so this covers a cancellation on the
    // way, not one known beforehand.
    cancel.Cancel();
    RunFrames(2);
    EXPECT_TRUE(cancelled.IsCanceled());
}

// Needs no fixture and runs no frames, so the returned tasks have to be complete already when
// their results are read.
TEST(DesktopFacebookController, NobodyIsLoggedInAndTheFlowsDoNothing) {
    DesktopFacebookController desktop;
    EXPECT_FALSE(desktop.IsLoggedIn());
    EXPECT_TRUE(desktop.ShowLogInFlow({}).IsCompletedSuccessfully());
    EXPECT_TRUE(desktop.LogOut({}).IsCompletedSuccessfully());
    EXPECT_TRUE(desktop.GetFriendIDs({}).Result().empty());
    EXPECT_FALSE(desktop.GetFriendPicture("100002", {}).Result().HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Facebook::Testing
