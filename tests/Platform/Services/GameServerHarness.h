#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Services/GameServer/ApiResponseException.h"
#include "Platform/Services/GameServer/Client.h"
#include "Platform/Services/GameServer/ILogger.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Support/FaultInjectingTransport.h"
#include "Support/FrameHost.h"
#include "Support/LoopbackServer.h"
#include "server/GameServerCore.h"
#include "server/ManualServerClock.h"

namespace Platform::Services::GameServer::Testing {

enum class TransportKind { InProcess, Http };
std::string TransportName(const ::testing::TestParamInfo<TransportKind>& info);
void PrintTo(TransportKind kind, std::ostream* out);

// A fresh folder under the system temp folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Keeps every line the client logs.
class RecordingLogger final : public ILogger {
public:
    void InfoFormat(std::string_view format, fmt::format_args args) override;
    void ErrorFormat(std::string_view format, fmt::format_args args) override;
    std::vector<std::string> lines;
};

// A game-server core on a scratch folder with the source tree's content and a manual clock, and a client that
// reaches it over the chosen transport. Frames are driven by a FrameHost.
class GameServerHarness {
public:
    static constexpr const char* Key = "HarnessKey12";
    // Checks the store's receipts.
    static constexpr const char* StoreKey = "HarnessStoreKey";
    // Checks the social network's tokens.
    static constexpr const char* SocialKey = "HarnessSocialKey";

    explicit GameServerHarness(TransportKind kind);
    ~GameServerHarness();

    [[nodiscard]] Client& GetClient() { return *client_; }
    [[nodiscard]] Quillmoor::Server::GameServerCore& Core() { return *core_; }
    [[nodiscard]] Quillmoor::Server::ManualServerClock& ServerClock() { return *clock_; }
    [[nodiscard]] Platform::Testing::FrameHost& Host() { return host_; }
    [[nodiscard]] RecordingLogger& Log() { return *logger_; }
    [[nodiscard]] const std::filesystem::path& Scratch() const { return scratch_.Path(); }
    [[nodiscard]] std::shared_ptr<ITransport> Transport() const { return transport_; }
    // Every request and answer of GetClient(), as they went over the transport.
    [[nodiscard]] Platform::Testing::FaultInjectingTransport& Recorder() { return *recorder_; }

    // A client with other options over the same transport.
    std::shared_ptr<Client> MakeClient(ClientOptions options) const;

    template <class T>
    T Await(const Async::Task<T>& task) {
        return host_.PumpUntilComplete(task);
    }
    std::shared_ptr<ISession> Login(const std::string& deviceId);

private:
    Platform::Testing::FrameHost host_;
    ScratchFolder scratch_;
    std::shared_ptr<Quillmoor::Server::ManualServerClock> clock_ =
        std::make_shared<Quillmoor::Server::ManualServerClock>(1'750'000'000);
    std::shared_ptr<RecordingLogger> logger_ = std::make_shared<RecordingLogger>();
    std::shared_ptr<Quillmoor::Server::GameServerCore> core_;
    std::unique_ptr<Platform::Testing::LoopbackServer> http_;
    std::shared_ptr<ITransport> transport_;
    std::shared_ptr<Platform::Testing::FaultInjectingTransport> recorder_;
    std::shared_ptr<Client> client_;
};

// Awaits `task`, expecting it to fail with the server's status and code; returns the message.
template <class T>
std::string ExpectApiError(GameServerHarness& harness, const Async::Task<T>& task, int64_t status,
                           int32_t code) {
    try {
        harness.Await(task);
        ADD_FAILURE() << "expected status " << status << ", the call succeeded";
    } catch (const ApiResponseException& e) {
        EXPECT_EQ(e.StatusCode(), status) << e.what();
        EXPECT_EQ(e.GrpcStatusCode(), code) << e.what();
        return e.Message();
    }
    return {};
}

std::filesystem::path SourceContent();

}  // namespace Platform::Services::GameServer::Testing
