#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Services/GameServer/Client.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/Teams/TeamsService.h"
#include "Quillmoor/Teams/TeamsTagConfig.h"
#include "Support/EngineFixture.h"
#include "Support/FakeOnlinePlayModel.h"
#include "Support/FaultInjectingTransport.h"
#include "Support/FrameHost.h"
#include "server/GameServerCore.h"
#include "server/ManualServerClock.h"

namespace Tarnwick::Quillmoor::Teams::Testing {

namespace GameServer = Platform::Services::GameServer;

// The session check: counts the checks and answers the model's session.
class FakeSessionCheck final : public OnlinePlay::IOnlinePlayService {
public:
    explicit FakeSessionCheck(std::shared_ptr<Quillmoor::Testing::FakeOnlinePlayModel> model)
        : model_(std::move(model)) {}

    Platform::Async::Task<SessionPtr> Connect(Platform::Async::CancellationToken) override;
    Platform::Async::Task<Tarnwick::Common::Option<SessionPtr>> VerifySession(
        Platform::Async::CancellationToken) override;
    Platform::Async::Task<OnlinePlay::AuthenticationResult> Authenticate(
        Platform::Async::CancellationToken) override;
    void RegisterPreferredAuthenticator(std::shared_ptr<OnlinePlay::IOnlinePlayAuthenticator>) override {}

    int verifications = 0;

private:
    std::shared_ptr<Quillmoor::Testing::FakeOnlinePlayModel> model_;
};

// A tag of the configuration.
std::shared_ptr<const ITeamsTagConfig> Tag(const std::string& identifier, int32_t index,
                                           bool featured = false);

// The game-server stand-in in process behind a fault injector, one client on it, and the teams service of
// each player logged in, each with a model of its own.
class TeamsServiceHarness {
public:
    static constexpr const char* ServerKey = "TeamsKey1234";

    struct Player {
        std::shared_ptr<Quillmoor::Testing::FakeOnlinePlayModel> model;
        std::shared_ptr<FakeSessionCheck> sessionCheck;
        std::shared_ptr<TeamsService> service;
        std::string userId;
    };

    TeamsServiceHarness();
    ~TeamsServiceHarness();
    TeamsServiceHarness(const TeamsServiceHarness&) = delete;
    TeamsServiceHarness& operator=(const TeamsServiceHarness&) = delete;

    // A player logged in on the device, with the tags given to their service.
    Player Login(const std::string& deviceId, TeamsTagList tags = {});
    // A player whose model has a client but no session.
    Player WithoutSession();

    template <class T>
    T Await(const Platform::Async::Task<T>& task) {
        return host.PumpUntilComplete(task);
    }

    // The requests sent so far, as method and target.
    [[nodiscard]] std::vector<std::string> Calls() const;
    // The payload the last request to the procedure carried, as JSON.
    [[nodiscard]] nlohmann::json LastPayload(const std::string& rpc) const;
    // A canned answer of a remote procedure call with this payload text.
    static GameServer::WireResponse RpcAnswer(const std::string& payload);
    static GameServer::WireResponse ErrorAnswer(int status, int code, const std::string& message);

    Platform::Testing::TempFolder data;
    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    Platform::Testing::FrameHost host;
    std::shared_ptr<::Quillmoor::Server::ManualServerClock> serverClock =
        std::make_shared<::Quillmoor::Server::ManualServerClock>(1'750'000'000);
    std::shared_ptr<::Quillmoor::Server::GameServerCore> core;
    std::shared_ptr<Platform::Testing::FaultInjectingTransport> faults;
    std::shared_ptr<GameServer::Client> client;

private:
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previousLogHandler_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Testing
