/*
 * Provides the doubles and the harness on which the online play tests run. The harness opens a
 * server core in the same process and puts two transports before it: a request passes
 * ClockedTransport, which records the time and moves the clock, then the fault injector, which
 * records it and may answer or fail it, and then the in-process transport. TestClientFactory hands
 * this chain to the clients the service creates. Worker results reach the main thread through the
 * scheduler, so tests have to pump frames, and the destructor pumps until nothing is left.
 */
#include "OnlinePlayTestSupport.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <stdexcept>

#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/ProtectedStore.h"
#include "Platform/Services/Firebase/Crashlytics.h"
#include "Platform/Services/GameServer/InProcessTransport.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayLoginAnalyticsEvent.h"
#include "Quillmoor/OnlinePlay/NakamaTWDebugLogger.h"
#include "Quillmoor/OnlinePlay/OnlinePlayAnalyticsController.h"
#include "Support/ServerFixture.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Tarnwick::Common::Option;

// --- RecordingUIRootController ----------------------------------------------------------------------------

void RecordingUIRootController::Show(ShowUIRequest request) {
    // Copied first, because the request is moved into the list below while its handle is still
    // needed.
    const auto handle = request.handle;
    // The registration is kept in a member, so that it lasts beyond this call. Cancelling the
    // token cancels the handle but leaves the screen marked open, since only Close clears that
    // mark.
    registrations_.push_back(request.ct.Register([handle] { handle->Cancel(); }));
    shown_.push_back({std::move(request), true});
    // No real screen plays an opening animation, so the handle is taken straight to its idle
    // state.
    handle->SetStarted();
    handle->SetEnterIdle();
}

bool RecordingUIRootController::HasAnyBlockingUI() const {
    // Closed screens stay in the list so that tests can look back at them, hence the check of the
    // open mark.
    for (const auto& screen : shown_) {
        if (screen.open && screen.request.isBlocking) {
            return true;
        }
    }
    return false;
}

int RecordingUIRootController::OpenCount() const {
    int open = 0;
    for (const auto& screen : shown_) {
        open += screen.open ? 1 : 0;
    }
    return open;
}

// Gives null when the screen at that index is of another kind, and throws when the index is out of
// range.
std::shared_ptr<General::UI::ConnectionFailureUIHandle> RecordingUIRootController::FailureScreen(
    std::size_t index) const {
    return std::dynamic_pointer_cast<General::UI::ConnectionFailureUIHandle>(shown_.at(index).request.handle);
}

void RecordingUIRootController::Close(std::size_t index) {
    auto& screen = shown_.at(index);
    if (!screen.open) {
        throw std::logic_error("screen already closed");
    }
    // Marked closed before the handle completes, so that code resumed by the completion no longer
    // sees this screen as open.
    screen.open = false;
    // An own copy of the handle. Should completing it lead straight to another Show, the list may
    // grow and the reference to the screen may no longer hold.
    const auto handle = screen.request.handle;
    handle->SetExitIdle();
    handle->SetComplete();
}

void RecordingUIRootController::CloseOpen() {
    // Goes by index and reads the size again each round, so a screen added while another one
    // closes is reached and closed too.
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (shown_[i].open) {
            Close(i);
        }
    }
}

// --- LoginMethods -----------------------------------------------------------------------------------------

std::vector<std::string> LoginMethods(const Quillmoor::Testing::RecordingAnalytics& analytics) {
    std::vector<std::string> methods;
    for (const auto& login : analytics.EventsOf<IOnlinePlayLoginAnalyticsEvent>()) {
        methods.push_back(login->LoginMethod());
    }
    return methods;
}

// --- FakeAuthenticator ------------------------------------------------------------------------------------

Task<AuthenticatorStatus> FakeAuthenticator::DetermineStatus(CancellationToken) {
    ++statusCalls;
    co_return status_;
}

Task<Option<std::shared_ptr<GameServer::ISession>>> FakeAuthenticator::Authenticate(
    std::shared_ptr<GameServer::IClient> client, CancellationToken ct) {
    ++authenticateCalls;
    switch (outcome_) {
        case Outcome::Session:
            // The true lets the server create the account on first use, so no test has to set it
            // up beforehand.
            co_return co_await client->AuthenticateCustomAsync(customId, {}, true, {}, ct);
        case Outcome::None:
            co_return Option<std::shared_ptr<GameServer::ISession>>();
        case Outcome::Throw:
            throw std::runtime_error("social login exploded");
        case Outcome::WaitForCancel:
            // Waits until the token is cancelled, and the next line turns that into the
            // cancellation exception. The caller thus sees a cancelled login and not an empty
            // result.
            co_await Platform::Async::WaitUntilCanceled(ct);
            ct.ThrowIfCancellationRequested();
            break;
    }
    co_return Option<std::shared_ptr<GameServer::ISession>>();
}

// --- ClockedTransport -------------------------------------------------------------------------------------

Task<GameServer::WireResponse> ClockedTransport::SendAsync(GameServer::WireRequest request,
                                                           Platform::TimeSpan timeout, CancellationToken ct) {
    // Taken before the clock moves, so it is the time of sending and not of the answer.
    sentAt.push_back(clock_.UtcNow());
    auto answer = inner_->SendAsync(std::move(request), timeout, std::move(ct));
    // Moves the clock before the caller gets the task back. With a round trip of 2 seconds, a
    // request sent at 12:00:00 has its answer read at 12:00:02 or later.
    clock_.Advance(roundTrip);
    return answer;
}

// --- OnlinePlayHarness ------------------------------------------------------------------------------------

namespace {

// Replaces the connection but keeps the options the service chose. The checks in Create run for
// each client made, so a test that connects also verifies key, timeout and logger.
class TestClientFactory final : public IGameServerClientFactory {
public:
    explicit TestClientFactory(std::shared_ptr<GameServer::ITransport> transport)
        : transport_(std::move(transport)) {}
    std::shared_ptr<GameServer::IClient> Create(const OnlinePlayCloudDetailsAggregate&,
                                                const GameServer::ClientOptions& options) override {
        EXPECT_EQ(options.ServerKey, OnlinePlayHarness::ServerKey);
        EXPECT_EQ(options.Timeout, Platform::TimeSpan::FromSeconds(15));
        EXPECT_NE(options.Logger, nullptr);
        return std::make_shared<GameServer::Client>(options, transport_);
    }

private:
    std::shared_ptr<GameServer::ITransport> transport_;
};

Platform::Engine::ApplicationOptions AppOptions(const std::filesystem::path& data) {
    Platform::Engine::ApplicationOptions options;
    options.dataDir = data;
    options.contentDir = Platform::Testing::ServerProcess::SourceContentDirectory();
    options.headless = true;
    // The same step of 16 that the harness passes to its frame host.
    options.fixedDeltaMs = 16;
    options.logToFile = false;
    return options;
}

}  // namespace

OnlinePlayHarness::OnlinePlayHarness(const std::string& dataFolderName)
    : appData(data.Path() / dataFolderName),
      app(std::make_unique<Platform::Engine::Application>(AppOptions(appData))),
      host(16, Platform::Testing::FrameHost::DefaultStart()),
      serverClock(std::make_shared<::Quillmoor::Server::ManualServerClock>(
          Platform::Testing::FrameHost::DefaultStart().ToUnixTimeSeconds())) {
    // Remembered so that the destructor can put it back, as the log handler is global and outlives
    // the harness.
    previousLogHandler_ = Platform::Engine::Debug::GetLogHandler();
    Platform::Engine::Debug::SetLogHandler(logs);

    ::Quillmoor::Server::ServerSettings settings;
    settings.DataDirectory = data.Path() / "server";
    settings.ServerKey = ServerKey;
    settings.Clock = serverClock;
    core = Platform::Testing::OpenServerCore(std::move(settings));
    faults = std::make_shared<Platform::Testing::FaultInjectingTransport>(
        std::make_shared<GameServer::InProcessTransport>(core));
    transport = std::make_shared<ClockedTransport>(faults, host.Clock());

    model = std::make_shared<OnlinePlayModel>();
    // The address is not used to connect, because TestClientFactory ignores the cloud details. The
    // key matters, since the server expects it and Create compares it.
    EnvironmentConfiguration production{"127.0.0.1", 443, "https", ServerKey};
    details = std::make_shared<OnlinePlayCloudDetailsAggregate>(EnvironmentConfiguration{}, production);
    service = std::make_shared<OnlinePlayService>(model, details, firebase, screens,
                                                  std::make_shared<NakamaTWDebugLogger>(),
                                                  std::make_shared<OnlinePlayAnalyticsController>(analytics),
                                                  std::make_shared<Diagnostics::CrashlyticsInfoProvider>(),
                                                  std::make_shared<TestClientFactory>(transport));
    controller = std::make_shared<OnlinePlayController>(model, service, screens);
}

OnlinePlayHarness::~OnlinePlayHarness() {
    // Let calls still on their way (the installation-token write) land, so nothing outlives the test.
    faults->Release();
    auto& scheduler = Platform::Async::Scheduler::Main();
    // Ends early once nothing is pending or posted. The 200 rounds with waits of 20 ms limit it to
    // about 4 seconds.
    for (int frame = 0;
         frame < 200 && (Platform::Async::PendingWorkerJobs() > 0 || scheduler.PostedCount() > 0); ++frame) {
        scheduler.WaitForPosted(std::chrono::milliseconds(20));
        host.RunFrame();
    }
    // Put back last, so that messages logged while the remaining calls land still go to this
    // harness.
    Platform::Engine::Debug::SetLogHandler(previousLogHandler_);
}

void OnlinePlayHarness::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first frame, so no frame runs when it already holds.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= maxFrames) {
            ADD_FAILURE() << "condition not met within " << maxFrames << " frames";
            // ADD_FAILURE only records the failure and carries on, so the exception is what ends
            // the loop and the test.
            throw std::runtime_error("RunUntil: condition not met");
        }
        // Answers computed on a worker arrive with a frame; wait for them rather than burn frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        auto& scheduler = Platform::Async::Scheduler::Main();
        // Waits in real time without using up frames, so a slow worker does not eat into
        // maxFrames. It ends when something is posted, when no job is left or after 30 seconds.
        while (Platform::Async::PendingWorkerJobs() > 0 && scheduler.PostedCount() == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            scheduler.WaitForPosted(std::chrono::milliseconds(20));
        }
        host.RunFrame();
    }
}

// Logs in on the same server core with the same key, so the service can use the token. It goes
// past the fault injector and ClockedTransport, so it takes no injected failure, moves no clock
// and is not counted.
std::shared_ptr<GameServer::ISession> OnlinePlayHarness::LoginElsewhere(const std::string& deviceId) {
    GameServer::ClientOptions options;
    options.ServerKey = ServerKey;
    GameServer::Client client(options, std::make_shared<GameServer::InProcessTransport>(core));
    return Await(client.AuthenticateDeviceAsync(deviceId));
}

// Compares only the start of the target, so a request with a query string counts too.
int OnlinePlayHarness::RequestCount(std::string_view prefix) const {
    int count = 0;
    for (const auto& request : faults->Requests()) {
        count += request.Target.starts_with(prefix) ? 1 : 0;
    }
    return count;
}

void OnlinePlayHarness::AdvanceClocks(Platform::TimeSpan span) {
    host.Clock().Advance(span);
    // The server clock counts whole seconds and the cast drops the rest: 1.5 seconds move the
    // client by 1.5 and the server by 1.
    serverClock->Advance(static_cast<int64_t>(span.TotalSeconds()));
}

// Gives an empty string both for a missing entry and for an empty one, so tests cannot tell the
// two apart.
std::string OnlinePlayHarness::StoredToken() const {
    return Platform::Engine::ProtectedStore::ForPersistentData()
        ->Get(OnlinePlayModel::SessionTokenKey)
        .value_or("");
}

void OnlinePlayHarness::StoreToken(const std::string& token) const {
    ASSERT_TRUE(
        Platform::Engine::ProtectedStore::ForPersistentData()->Set(OnlinePlayModel::SessionTokenKey, token));
}

std::vector<std::string> OnlinePlayHarness::CrashReportUserIds() const {
    std::vector<std::string> ids;
    std::ifstream in(Platform::Services::Firebase::Crashlytics::LogFilePath());
    for (std::string line; std::getline(in, line);) {
        // Parses without exceptions, so an unreadable line becomes a discarded value. The test for
        // an object has to come first, as value() throws on other kinds.
        const auto entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_object() && entry.value("call", "") == "SetUserId") {
            ids.push_back(entry.value("userId", ""));
        }
    }
    return ids;
}

// The payload goes in as a string, so its quotes are escaped: {"a":1} is sent as
// "payload":"{\"a\":1}", and the receiver has to parse it separately.
GameServer::WireResponse OnlinePlayHarness::RpcAnswer(const std::string& payload) {
    return {200,
            {{"Content-Type", "application/json"}},
            nlohmann::json{{"id", "rpc"}, {"payload", payload}}.dump()};
}

// Status and code are separate numbers: ErrorAnswer(401, 16, "x") answers with HTTP status 401 and
// a body whose code is 16.
GameServer::WireResponse OnlinePlayHarness::ErrorAnswer(int status, int code, const std::string& message) {
    return {status,
            {{"Content-Type", "application/json"}},
            nlohmann::json{{"code", code}, {"message", message}}.dump()};
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
