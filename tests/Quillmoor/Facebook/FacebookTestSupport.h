/*
 * Runs a FacebookController against a local social network and a game server inside the test
 * process. FacebookFixture opens the server, wraps its transport for fault injection, puts a
 * client on it, and starts the controller with fakes for the network check, the pause event and
 * the connection service. The client is not handed to the controller: a test puts a session into
 * the fake service, which gives it out. Server, local network and AccountOf share one social key,
 * so tokens signed by one side can be checked by the other. Tests wait for answers by running
 * frames through Await or RunUntilAnswered.
 */
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Services/GameServer/Client.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/GameServer/InProcessTransport.h"
#include "Platform/Services/SocialNetwork/LocalSocialNetwork.h"
#include "Quillmoor/Facebook/FacebookController.h"
#include "Quillmoor/Facebook/FacebookDefaultImplementation.h"
#include "Quillmoor/Facebook/IFacebookPostLoginHandler.h"
#include "Quillmoor/Facebook/UI/FacebookConnectSuccessUIRoot.h"
#include "Quillmoor/Facebook/UI/FacebookConnectUIRoot.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkAggregate.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUITemplate.h"
#include "Support/FaultInjectingTransport.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"
#include "Support/ServerFixture.h"
#include "server/GameServerCore.h"
#include "server/ServerSettings.h"

namespace Tarnwick::Quillmoor::Facebook::Testing {

namespace GameServer = Platform::Services::GameServer;
namespace SocialNetwork = Platform::Services::SocialNetwork;
using SessionPtr = std::shared_ptr<GameServer::ISession>;
using SessionOption = Tarnwick::Common::Option<SessionPtr>;

constexpr const char* kServerKey = "FacebookTestKey1";
constexpr const char* kSocialKey = "FacebookTestSocialKey";

// 100001 lists 100002 and 100003 as friends, but 100003 has no entry of its own, so one friend id
// leads to a known account and the other to none.
inline std::vector<SocialNetwork::SocialAccount> TestAccounts() {
    return {{"100001", "Robin", "Avatars/Avatar01", {"100002", "100003"}},
            {"100002", "Wren", "Avatars/Avatar02", {"100001"}}};
}

class FakeNetwork final : public Networking::NetworkAggregate {
public:
    using NetworkAggregate::NetworkAggregate;
    [[nodiscard]] Platform::Async::Task<bool> HasNetworkConnection() const override {
        return Platform::Async::Task<bool>::FromResult(reachable);
    }
    bool reachable = true;
};

class FakePauseMediator final : public PlayerLoop::IApplicationPauseChangedEngineEventMediator {
public:
    [[nodiscard]] Platform::Event<bool>& OnApplicationPauseChanged() override { return event; }
    Platform::Event<bool> event;
};

// The connection service as the authenticator sees it: the session VerifySession gives, or a wait the test
// releases.
class FakeOnlinePlayService final : public OnlinePlay::IOnlinePlayService {
public:
    Platform::Async::Task<SessionPtr> Connect(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<SessionPtr>::FromResult(session);
    }
    Platform::Async::Task<SessionOption> VerifySession(Platform::Async::CancellationToken ct) override {
        // Counted before the branch, so a held verification is in the number as soon as it has
        // been asked for.
        ++verifications;
        if (hold) {
            // Copies of a completion source share one task, so the waiting call stays tied to the
            // source the test releases even if `hold` is reset or replaced meanwhile.
            const Platform::Async::TaskCompletionSource<SessionOption> source = *hold;
            return Wait(source, std::move(ct));
        }
        return Platform::Async::Task<SessionOption>::FromResult(SessionOption(session));
    }
    Platform::Async::Task<OnlinePlay::AuthenticationResult> Authenticate(
        Platform::Async::CancellationToken) override {
        return Platform::Async::Task<OnlinePlay::AuthenticationResult>::FromException(
            std::make_exception_ptr(std::logic_error("not used")));
    }
    void RegisterPreferredAuthenticator(
        std::shared_ptr<OnlinePlay::IOnlinePlayAuthenticator> authenticator) override {
        authenticators.push_back(std::move(authenticator));
    }

    SessionPtr session;
    std::optional<Platform::Async::TaskCompletionSource<SessionOption>> hold;
    int verifications = 0;
    std::vector<std::shared_ptr<OnlinePlay::IOnlinePlayAuthenticator>> authenticators;

private:
    // A static coroutine with its arguments by value: they live in the coroutine frame, so nothing
    // dangles when VerifySession returns while the wait is still pending.
    static Platform::Async::Task<SessionOption> Wait(
        Platform::Async::TaskCompletionSource<SessionOption> source, Platform::Async::CancellationToken ct) {
        // The registration is a local of the coroutine, so it lasts as long as the wait does.
        // TrySetCanceled, unlike a plain set, tolerates a source that the test has already
        // completed.
        const Platform::Subscription cancel = ct.Register([source] { source.TrySetCanceled(); });
        const auto task = source.GetTask();
        co_return co_await task;
    }
};

// Writes its name into the journal; `during` runs inside its step.
class RecordingHandler final : public IFacebookPostLoginHandler {
public:
    RecordingHandler(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    Platform::Async::Task<> OnPostLoginFlow(Platform::Async::CancellationToken) override {
        // Written before `during` runs, so whatever that callback adds to the journal or checks in
        // it comes after this name. The callback runs inside the call, before the caller has a
        // task to wait on.
        journal_.push_back(name_);
        if (during) {
            during();
        }
        return Platform::Async::Task<>::CompletedTask();
    }
    std::function<void()> during;

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

// The social-network controller over the real screens, the local social network and an in-process game
// server that knows the social key.
class FacebookFixture : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        // The base comes first because `controller`, `blocks` and DataDir() used below are its
        // own. The three templates are registered before the controller can ask for a screen.
        ScreenFixture::SetUp();
        UI::FacebookConnectUIRoot::RegisterTemplate();
        UI::FacebookConnectSuccessUIRoot::RegisterTemplate();
        General::UI::ConnectionFailureUITemplate::Register();
        ::Quillmoor::Server::ServerSettings settings;
        settings.DataDirectory = DataDir() / "server";
        settings.ServerKey = kServerKey;
        settings.SocialTokenKey = kSocialKey;
        core = Platform::Testing::OpenServerCore(std::move(settings));
        transport = std::make_shared<Platform::Testing::FaultInjectingTransport>(
            std::make_shared<GameServer::InProcessTransport>(core));
        GameServer::ClientOptions options;
        options.ServerKey = kServerKey;
        client = std::make_shared<GameServer::Client>(options, transport);
        network = std::make_shared<FakeNetwork>(controller);
        facebook =
            std::make_shared<FacebookController>(network, blocks, pause, save, service, controller,
                                                 std::make_shared<Platform::Async::CancellationToken>(),
                                                 std::make_shared<FacebookDefaultImplementation>(sdk), sdk);
        facebook->Initialize();
        RunFrames(2);
    }
    void TearDown() override {
        // The controller goes before the screens it was built on; the base tear-down would
        // otherwise pull them from under it.
        facebook->Dispose();
        ScreenFixture::TearDown();
    }

    // The game server answers from its own thread: frames run with a short real pause between them.
    void RunUntilAnswered(const std::function<bool()>& done) {
        // `done` is asked before the first frame, so a finished task costs none. The limit of 5000
        // frames, each with a pause of at least 1 ms, gives the server five seconds or more before
        // the failure is recorded.
        for (int frames = 0; !done(); ++frames) {
            if (frames >= 5000) {
                ADD_FAILURE() << "no answer within 5000 frames";
                return;
            }
            RunFrame();
            if (!done()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    template <class T>
    T Await(const Platform::Async::Task<T>& task) {
        RunUntilAnswered([&] { return task.IsCompleted(); });
        return task.Result();
    }
    void Await(const Platform::Async::Task<>& task) {
        RunUntilAnswered([&] { return task.IsCompleted(); });
        task.Result();
    }

    void Queue(const char* word, std::optional<std::string_view> account = std::nullopt) {
        std::string error;
        const auto answer = SocialNetwork::LocalSocialNetwork::DialogAnswer::Parse(word, account, error);
        ASSERT_TRUE(answer) << error;
        sdk->QueueDialogAnswer(*answer);
    }
    void LogInSdk(const char* account = "100001") {
        // The answer has to be queued before the dialog opens, since nobody is there to press a
        // button later; the two frames below let the log-in finish.
        Queue("accept", account);
        sdk->LogInWithReadPermissions({}, {});
        RunFrames(2);
        ASSERT_TRUE(sdk->IsLoggedIn());
    }
    SessionPtr DeviceSession(const std::string& deviceId) {
        return Await(client->AuthenticateDeviceAsync(deviceId));
    }
    // A social login without the controller: whose account carries the id, if any.
    std::string AccountOf(const std::string& facebookId) {
        // Signed with the key the server was given and good for 600 seconds from now, so no SDK
        // log-in is needed.
        const auto token =
            SocialNetwork::LocalSocialNetwork::SignToken(kSocialKey, facebookId, std::time(nullptr) + 600);
        const auto task = client->AuthenticateFacebookAsync(token, std::nullopt, false);
        RunUntilAnswered([&] { return task.IsCompleted(); });
        // A refusal or any other failure becomes an empty string, so a test can compare ids
        // without handling an exception.
        return task.IsCompletedSuccessfully() ? task.Result()->UserId() : std::string();
    }
    // A refusal as the server words it.
    static GameServer::WireResponse Refusal(int status, int code) {
        // Refusal(404, 5), for instance, has status 404 and the body
        // {"code":5,"message":"refused"}.
        return {status,
                {{"Content-Type", "application/json"}},
                R"({"code":)" + std::to_string(code) + R"(,"message":"refused"})"};
    }

    std::shared_ptr<::Quillmoor::Server::GameServerCore> core;
    std::shared_ptr<Platform::Testing::FaultInjectingTransport> transport;
    std::shared_ptr<GameServer::Client> client;
    // Made with the fixture and not in SetUp, so it exists when the controller is built from it.
    // Its clock is the real time, the same source AccountOf uses for expiry.
    std::shared_ptr<SocialNetwork::LocalSocialNetwork> sdk =
        std::make_shared<SocialNetwork::LocalSocialNetwork>(SocialNetwork::LocalSocialNetwork::Options{
            TestAccounts(), kSocialKey, {}, [] { return int64_t(std::time(nullptr)); }});
    std::shared_ptr<FakeNetwork> network;
    std::shared_ptr<FakePauseMediator> pause = std::make_shared<FakePauseMediator>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<FakeOnlinePlayService> service = std::make_shared<FakeOnlinePlayService>();
    std::shared_ptr<FacebookController> facebook;
};

}  // namespace Tarnwick::Quillmoor::Facebook::Testing
