/*
 * Puts teams services on top of a game server that runs in the test's own process. Requests from
 * the single client pass through a recording fault injector, from which the harness reads back
 * what was sent. Login authenticates through that client, puts the session in the player's own
 * model and builds the service on it. The session check answers from the same model, so a test
 * changes what the service sees by changing the model.
 */
#include "TeamsTestSupport.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Debug.h"
#include "Platform/Services/GameServer/InProcessTransport.h"
#include "Support/ServerFixture.h"

namespace Tarnwick::Quillmoor::Teams::Testing {

// Answers null when the model holds no session, and leaves the verification count alone.
Platform::Async::Task<OnlinePlay::IOnlinePlayService::SessionPtr> FakeSessionCheck::Connect(
    Platform::Async::CancellationToken) {
    return Platform::Async::Task<SessionPtr>::FromResult(model_->session.GetOrElse(nullptr));
}

Platform::Async::Task<Tarnwick::Common::Option<OnlinePlay::IOnlinePlayService::SessionPtr>>
FakeSessionCheck::VerifySession(Platform::Async::CancellationToken) {
    ++verifications;
    return Platform::Async::Task<Tarnwick::Common::Option<SessionPtr>>::FromResult(model_->session);
}

// Answers a failure whatever the model holds, so a session can come only from the model.
Platform::Async::Task<OnlinePlay::AuthenticationResult> FakeSessionCheck::Authenticate(
    Platform::Async::CancellationToken) {
    return Platform::Async::Task<OnlinePlay::AuthenticationResult>::FromResult(
        OnlinePlay::AuthenticationResult::Failed);
}

// The attribute is assigned only for a featured tag. Tag("casual", 3) gets index 3, the key
// "Teams/Tags/casual" and no attribute set here.
std::shared_ptr<const ITeamsTagConfig> Tag(const std::string& identifier, int32_t index, bool featured) {
    auto tag = std::make_shared<TeamsTagConfig>();
    tag->identifier = identifier;
    tag->index = index;
    tag->localizationIdentifier = "Teams/Tags/" + identifier;
    if (featured) {
        tag->featuredTagAttribute = FeaturedTagAttribute{};
        tag->featuredTagAttribute->IsEnabled = true;
    }
    return tag;
}

TeamsServiceHarness::TeamsServiceHarness() {
    // Must be read before the capture is installed, as the destructor puts this handler back.
    previousLogHandler_ = Platform::Engine::Debug::GetLogHandler();
    Platform::Engine::Debug::SetLogHandler(logs);
    ::Quillmoor::Server::ServerSettings settings;
    settings.DataDirectory = data.Path() / "server";
    // The client below presents the same key, so the two have to change together.
    settings.ServerKey = ServerKey;
    settings.Clock = serverClock;
    core = Platform::Testing::OpenServerCore(std::move(settings));
    faults = std::make_shared<Platform::Testing::FaultInjectingTransport>(
        std::make_shared<GameServer::InProcessTransport>(core));
    GameServer::ClientOptions options;
    options.ServerKey = ServerKey;
    client = std::make_shared<GameServer::Client>(options, faults);
}

TeamsServiceHarness::~TeamsServiceHarness() {
    // Runs before the members are destroyed, so the capture is already out of use as the handler
    // when `logs` goes.
    Platform::Engine::Debug::SetLogHandler(previousLogHandler_);
}

TeamsServiceHarness::Player TeamsServiceHarness::Login(const std::string& deviceId, TeamsTagList tags) {
    Player player;
    player.model = std::make_shared<Quillmoor::Testing::FakeOnlinePlayModel>();
    player.model->client = std::shared_ptr<GameServer::IClient>(client);
    const auto session = Await(client->AuthenticateDeviceAsync(deviceId));
    player.model->session = session;
    player.userId = session->UserId();
    player.sessionCheck = std::make_shared<FakeSessionCheck>(player.model);
    player.service = std::make_shared<TeamsService>(player.sessionCheck, player.model, std::move(tags));
    return player;
}

// Sends no request: the user id stays empty, and the service gets an empty option in place of a
// tag list.
TeamsServiceHarness::Player TeamsServiceHarness::WithoutSession() {
    Player player;
    player.model = std::make_shared<Quillmoor::Testing::FakeOnlinePlayModel>();
    player.model->client = std::shared_ptr<GameServer::IClient>(client);
    player.sessionCheck = std::make_shared<FakeSessionCheck>(player.model);
    player.service = std::make_shared<TeamsService>(player.sessionCheck, player.model,
                                                    Tarnwick::Common::Option<TeamsTagList>());
    return player;
}

std::vector<std::string> TeamsServiceHarness::Calls() const {
    std::vector<std::string> calls;
    for (const auto& request : faults->Requests()) {
        // Cuts the query off, so "/a?b=1" becomes "/a". Without a '?', find gives npos and the
        // whole target stays.
        calls.push_back(request.Method + " " + request.Target.substr(0, request.Target.find('?')));
    }
    return calls;
}

nlohmann::json TeamsServiceHarness::LastPayload(const std::string& rpc) const {
    const auto& requests = faults->Requests();
    // Walks backwards so that the latest of several calls wins.
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
        if (it->Target == "/v2/rpc/" + rpc) {
            // The body is a JSON string whose text is JSON again, hence two parses. An empty text
            // gives a null value, since parsing it would throw.
            const std::string payload = nlohmann::json::parse(it->Body).get<std::string>();
            return payload.empty() ? nlohmann::json() : nlohmann::json::parse(payload);
        }
    }
    // Marks the test as failed but lets it run on with a null value.
    ADD_FAILURE() << "no call of " << rpc;
    return {};
}

// The payload goes in as a string, not as nested JSON, so dump escapes its quotes.
GameServer::WireResponse TeamsServiceHarness::RpcAnswer(const std::string& payload) {
    return {200,
            {{"Content-Type", "application/json"}},
            nlohmann::json{{"id", "rpc"}, {"payload", payload}}.dump()};
}

// `status` is the HTTP status, while `code` travels in the body beside the message.
GameServer::WireResponse TeamsServiceHarness::ErrorAnswer(int status, int code, const std::string& message) {
    return {status,
            {{"Content-Type", "application/json"}},
            nlohmann::json{{"error", message}, {"code", code}, {"message", message}}.dump()};
}

}  // namespace Tarnwick::Quillmoor::Teams::Testing
