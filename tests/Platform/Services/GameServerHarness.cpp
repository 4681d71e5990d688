/*
 * Sets up a game server and a client within one test process, so that a test can make real calls
 * over either transport. The constructor opens the core on a scratch folder, puts the chosen
 * transport in front of it, wraps that in a recorder and gives the recorder to the default client.
 * Calls return tasks, and awaiting one pumps frames until it completes.
 */
#include "GameServerHarness.h"

#include <random>

#include "Platform/Services/GameServer/HttpTransport.h"
#include "Platform/Services/GameServer/InProcessTransport.h"
#include "Support/ServerFixture.h"

namespace Platform::Services::GameServer::Testing {

// Becomes part of the test's name, where gtest accepts only letters, digits and underscores.
std::string TransportName(const ::testing::TestParamInfo<TransportKind>& info) {
    return info.param == TransportKind::InProcess ? "InProcess" : "Http";
}

void PrintTo(TransportKind kind, std::ostream* out) {
    *out << (kind == TransportKind::InProcess ? "InProcess" : "Http");
}

ScratchFolder::ScratchFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("quill-services-test-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports a failure instead of throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void RecordingLogger::InfoFormat(std::string_view format, fmt::format_args args) {
    lines.push_back("info: " + fmt::vformat(format, args));
}

void RecordingLogger::ErrorFormat(std::string_view format, fmt::format_args args) {
    lines.push_back("error: " + fmt::vformat(format, args));
}

std::filesystem::path SourceContent() {
    return Platform::Testing::ServerProcess::SourceContentDirectory();
}

GameServerHarness::GameServerHarness(TransportKind kind) {
    Quillmoor::Server::ServerSettings settings;
    settings.DataDirectory = scratch_.Path() / "data";
    settings.ContentDirectory = SourceContent();
    settings.ServerKey = Key;
    settings.StoreReceiptKey = StoreKey;
    settings.SocialTokenKey = SocialKey;
    settings.Clock = clock_;
    auto core = Quillmoor::Server::GameServerCore::Open(std::move(settings));
    if (!core) {
        ADD_FAILURE() << core.Error();
        // A constructor can't use gtest's fatal assertions, so it records the failure and stops
        // here, with core_, transport_ and client_ still null.
        return;
    }
    core_ = core.Value();
    if (kind == TransportKind::InProcess) {
        transport_ = std::make_shared<InProcessTransport>(core_);
    } else {
        http_ = std::make_unique<Platform::Testing::LoopbackServer>(core_);
        transport_ = std::make_shared<HttpTransport>(http_->BaseUrl());
    }
    recorder_ = std::make_shared<Platform::Testing::FaultInjectingTransport>(transport_);
    ClientOptions options;
    options.ServerKey = Key;
    options.Logger = logger_;
    client_ = std::make_shared<Client>(options, recorder_);
}

GameServerHarness::~GameServerHarness() = default;

// Uses transport_ directly, not recorder_, so this client's calls don't appear in Recorder().
std::shared_ptr<Client> GameServerHarness::MakeClient(ClientOptions options) const {
    return std::make_shared<Client>(std::move(options), transport_);
}

std::shared_ptr<ISession> GameServerHarness::Login(const std::string& deviceId) {
    return Await(client_->AuthenticateDeviceAsync(deviceId));
}

}  // namespace Platform::Services::GameServer::Testing
