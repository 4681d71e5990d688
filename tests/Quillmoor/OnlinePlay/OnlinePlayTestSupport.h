#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Application.h"
#include "Platform/Services/GameServer/Client.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/GameServer/ITransport.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Diagnostics/CrashlyticsInfoProvider.h"
#include "Quillmoor/Firebase/FirebaseClientModel.h"
#include "Quillmoor/OnlinePlay/IGameServerClientFactory.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayAuthenticator.h"
#include "Quillmoor/OnlinePlay/OnlinePlayCloudDetailsAggregate.h"
#include "Quillmoor/OnlinePlay/OnlinePlayController.h"
#include "Quillmoor/OnlinePlay/OnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/OnlinePlayService.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Support/EngineFixture.h"
#include "Support/FaultInjectingTransport.h"
#include "Support/FrameHost.h"
#include "Support/RecordingAnalytics.h"
#include "server/GameServerCore.h"
#include "server/ManualServerClock.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {

namespace GameServer = Platform::Services::GameServer;

// Shows nothing: records each request, runs the screen to its idle phase, and closes it when told. A
// cancelled token cancels the handle, as the real controller does.
class RecordingUIRootController final : public Tarnwick::UI::IUIRootController {
public:
    struct Shown {
        ShowUIRequest request;
        bool open = true;
    };

    void Show(ShowUIRequest request) override;
    [[nodiscard]] bool HasAnyBlockingUI() const override;

    [[nodiscard]] const std::vector<Shown>& Screens() const { return shown_; }
    [[nodiscard]] int OpenCount() const;
    // The error code of screen `index`, when it is the connection-failure screen.
    [[nodiscard]] std::shared_ptr<General::UI::ConnectionFailureUIHandle> FailureScreen(
        std::size_t index) const;
    // Leaves idle, hides and completes the screen (its OK button).
    void Close(std::size_t index);
    void CloseOpen();

private:
    std::vector<Shown> shown_;
    std::vector<Platform::Subscription> registrations_;
};

// The login methods reported, in order.
std::vector<std::string> LoginMethods(const Quillmoor::Testing::RecordingAnalytics& analytics);

// A preferred authenticator scripted by the test.
class FakeAuthenticator final : public IOnlinePlayAuthenticator {
public:
    enum class Outcome { Session, None, Throw, WaitForCancel };

    FakeAuthenticator(std::string name, AuthenticatorStatus status, Outcome outcome = Outcome::None)
        : name_(std::move(name)), status_(status), outcome_(outcome) {}

    [[nodiscard]] std::string Name() const override { return name_; }
    Platform::Async::Task<AuthenticatorStatus> DetermineStatus(
        Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<Tarnwick::Common::Option<std::shared_ptr<GameServer::ISession>>> Authenticate(
        std::shared_ptr<GameServer::IClient> client, Platform::Async::CancellationToken ct) override;

    // The login used for Outcome::Session: a custom-id login through the given client.
    std::string customId = "social-login-0001";
    int statusCalls = 0;
    int authenticateCalls = 0;

private:
    std::string name_;
    AuthenticatorStatus status_;
    Outcome outcome_;
};

// A transport in front of another that, when told, moves the fake device clock as a request is answered,
// so a round trip takes exactly that long.
class ClockedTransport final : public GameServer::ITransport {
public:
    ClockedTransport(std::shared_ptr<GameServer::ITransport> inner, Platform::FakeDeviceClock& clock)
        : inner_(std::move(inner)), clock_(clock) {}
    Platform::Async::Task<GameServer::WireResponse> SendAsync(GameServer::WireRequest request,
                                                              Platform::TimeSpan timeout,
                                                              Platform::Async::CancellationToken ct) override;

    // Device times at which requests were sent.
    std::vector<Platform::DateTime> sentAt;
    Platform::TimeSpan roundTrip;

private:
    std::shared_ptr<GameServer::ITransport> inner_;
    Platform::FakeDeviceClock& clock_;
};

// A headless application on a scratch data folder, the frame host, the game-server stand-in in process
// (its clock aligned with the device clock) behind a fault injector, and the online-play objects wired as
// the installer wires them, with recording screens and analytics.
class OnlinePlayHarness {
public:
    static constexpr const char* ServerKey = "TestKey12345";

    // The application's data folder is `dataFolderName` inside the scratch folder.
    explicit OnlinePlayHarness(const std::string& dataFolderName = "app");
    ~OnlinePlayHarness();
    OnlinePlayHarness(const OnlinePlayHarness&) = delete;
    OnlinePlayHarness& operator=(const OnlinePlayHarness&) = delete;

    template <class T>
    T Await(const Platform::Async::Task<T>& task, int maxFrames = 20000) {
        return host.PumpUntilComplete(task, maxFrames);
    }
    // Runs frames until `condition` holds (fails the test after `maxFrames`).
    void RunUntil(const std::function<bool()>& condition, int maxFrames = 20000);

    // A session made outside the game, with a client of its own on the same server.
    std::shared_ptr<GameServer::ISession> LoginElsewhere(const std::string& deviceId);
    // Requests whose target starts with `prefix` ("/v2/rpc/renew-access-token").
    [[nodiscard]] int RequestCount(std::string_view prefix) const;
    [[nodiscard]] int DeviceLogins() const { return RequestCount("/v2/account/authenticate/device"); }
    [[nodiscard]] int Renewals() const { return RequestCount("/v2/rpc/renew-access-token"); }
    // Moves the device and the server clocks together.
    void AdvanceClocks(Platform::TimeSpan span);
    [[nodiscard]] std::string StoredToken() const;
    void StoreToken(const std::string& token) const;
    // The user ids the crash reporter was given, in order.
    [[nodiscard]] std::vector<std::string> CrashReportUserIds() const;
    // A canned answer of a remote procedure call with this payload text.
    static GameServer::WireResponse RpcAnswer(const std::string& payload);
    static GameServer::WireResponse ErrorAnswer(int status, int code, const std::string& message);

    Platform::Testing::TempFolder data;
    std::filesystem::path appData;
    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    std::unique_ptr<Platform::Engine::Application> app;
    Platform::Testing::FrameHost host;
    std::shared_ptr<::Quillmoor::Server::ManualServerClock> serverClock;
    std::shared_ptr<::Quillmoor::Server::GameServerCore> core;
    std::shared_ptr<Platform::Testing::FaultInjectingTransport> faults;
    std::shared_ptr<ClockedTransport> transport;

    std::shared_ptr<RecordingUIRootController> screens = std::make_shared<RecordingUIRootController>();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<FirebaseClientModel> firebase = std::make_shared<FirebaseClientModel>();
    std::shared_ptr<OnlinePlayModel> model;
    std::shared_ptr<OnlinePlayCloudDetailsAggregate> details;
    std::shared_ptr<OnlinePlayService> service;
    std::shared_ptr<OnlinePlayController> controller;

private:
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previousLogHandler_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
