#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/GameServerCore.h"
#include "server/ManualServerClock.h"

namespace Quillmoor::Server::Testing {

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

// A content folder with the pieces the server reads, written by the test.
std::filesystem::path WriteContent(const std::filesystem::path& root, const std::string& gameConfig,
                                   const std::vector<std::string>& profanities = {"darn"});

// A core on a scratch data folder with a manual clock, spoken to with raw wire requests.
class CoreHarness {
public:
    static constexpr const char* Key = "TestKey12345";

    CoreHarness();
    explicit CoreHarness(const std::string& gameConfig);
    // Default content, settings changed by `adjust` before the core opens.
    explicit CoreHarness(std::function<void(ServerSettings&)> adjust);

    void Reopen();
    [[nodiscard]] GameServerCore& Core() { return *core_; }
    [[nodiscard]] ManualServerClock& Clock() { return *clock_; }
    [[nodiscard]] const std::filesystem::path& DataDir() const { return data_.Path(); }
    [[nodiscard]] const std::filesystem::path& ContentDir() const { return contentDir_; }
    [[nodiscard]] const std::vector<std::string>& LogLines() const { return *log_; }

    ResponseMessage Send(const std::string& method, const std::string& target, const std::string& body = {},
                         const std::string& authorization = {});
    ResponseMessage SendAs(const std::string& token, const std::string& method, const std::string& target,
                           const nlohmann::json& body = nlohmann::json::object());
    // A device login; returns the session answer.
    nlohmann::json LoginDevice(const std::string& deviceId, bool create = true);
    ResponseMessage Rpc(const std::string& token, const std::string& id, const std::string& payload = {});
    // The core's shared pointer, for a transport that serves it.
    [[nodiscard]] std::shared_ptr<GameServerCore> Shared() const { return core_; }

    static std::string BasicAuth(const std::string& key);
    static nlohmann::json Json(const ResponseMessage& response);

private:
    ScratchFolder data_;
    ScratchFolder content_;
    std::filesystem::path contentDir_;
    std::shared_ptr<ManualServerClock> clock_ = std::make_shared<ManualServerClock>();
    std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
    std::function<void(ServerSettings&)> adjust_;
    std::shared_ptr<GameServerCore> core_;
};

}  // namespace Quillmoor::Server::Testing
