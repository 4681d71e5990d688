/*
 * Runs a game server core inside the test process, on throwaway folders and a hand-moved clock,
 * and turns method calls into the requests a client would send. The constructors write the content
 * folder and then call Reopen, which builds the settings afresh and opens the core. Data folder,
 * clock and log belong to the harness, so they carry over when a test reopens the core to act out
 * a restart. The request helpers all end in Send, which needs an open core.
 */
#include "CoreHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "Platform/Core/Base64.h"

namespace Quillmoor::Server::Testing {

ScratchFolder::ScratchFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("quill-server-test-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path WriteContent(const std::filesystem::path& root, const std::string& gameConfig,
                                   const std::vector<std::string>& profanities) {
    std::filesystem::create_directories(root / "server");
    // The temporary stream closes with the statement, so the file is complete before a core reads
    // it. Binary mode keeps the bytes exact, as a test compares their hash.
    std::ofstream(root / "game-config.json", std::ios::binary) << gameConfig;
    std::ofstream words(root / "server" / "profanities.txt");
    for (const auto& word : profanities) {
        words << word << "\n";
    }
    return root;
}

CoreHarness::CoreHarness() : CoreHarness(R"({"GlobalData":[{}],"ItemData":[]})") {}

CoreHarness::CoreHarness(std::function<void(ServerSettings&)> adjust) : adjust_(std::move(adjust)) {
    contentDir_ = WriteContent(content_.Path(), R"({"GlobalData":[{}],"ItemData":[]})");
    Reopen();
}

CoreHarness::CoreHarness(const std::string& gameConfig) {
    contentDir_ = WriteContent(content_.Path(), gameConfig);
    Reopen();
}

void CoreHarness::Reopen() {
    // Lets go of the old core before another opens on the same data folder.
    core_.reset();
    ServerSettings settings;
    settings.DataDirectory = data_.Path();
    settings.ContentDirectory = contentDir_;
    settings.ServerKey = Key;
    settings.Clock = clock_;
    // The callback shares ownership of the log, so it stays valid for as long as a core holds it.
    settings.Log = [log = log_](std::string_view line) { log->emplace_back(line); };
    // Runs after the defaults, so it can replace them, and again at each reopening.
    if (adjust_) {
        adjust_(settings);
    }
    auto opened = GameServerCore::Open(std::move(settings));
    if (!opened) {
        ADD_FAILURE() << opened.Error();
        return;
    }
    core_ = opened.Value();
}

ResponseMessage CoreHarness::Send(const std::string& method, const std::string& target,
                                  const std::string& body, const std::string& authorization) {
    RequestMessage request;
    request.Method = method;
    request.Target = target;
    request.Body = body;
    if (!authorization.empty()) {
        request.SetHeader("Authorization", authorization);
    }
    return core_->Handle(request);
}

ResponseMessage CoreHarness::SendAs(const std::string& token, const std::string& method,
                                    const std::string& target, const nlohmann::json& body) {
    return Send(method, target, body.dump(), "Bearer " + token);
}

nlohmann::json CoreHarness::LoginDevice(const std::string& deviceId, bool create) {
    const auto response =
        Send("POST", std::string("/v2/account/authenticate/device?create=") + (create ? "true" : "false"),
             nlohmann::json{{"id", deviceId}}.dump(), BasicAuth(Key));
    EXPECT_EQ(response.Status, 200) << response.Body;
    return Json(response);
}

ResponseMessage CoreHarness::Rpc(const std::string& token, const std::string& id,
                                 const std::string& payload) {
    // Wrapping the payload as a JSON string quotes and escapes it: {"a":1} travels as "{\"a\":1}",
    // and an empty payload as "".
    return Send("POST", "/v2/rpc/" + id, nlohmann::json(payload).dump(), "Bearer " + token);
}

std::string CoreHarness::BasicAuth(const std::string& key) {
    // The key stands as the user name with an empty password, hence the colon.
    return "Basic " + Platform::Base64Encode(key + ":");
}

nlohmann::json CoreHarness::Json(const ResponseMessage& response) {
    // A body that is not JSON gives a discarded value instead of an exception.
    return nlohmann::json::parse(response.Body, nullptr, false);
}

}  // namespace Quillmoor::Server::Testing
