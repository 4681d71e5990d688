#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillmoor::Server {
class GameServerCore;
struct ServerSettings;
}  // namespace Quillmoor::Server

namespace Platform::Testing {

// A game-server core in this process with the settings given, on the source tree's content unless they name
// a content folder; throws when it does not open.
std::shared_ptr<::Quillmoor::Server::GameServerCore> OpenServerCore(
    ::Quillmoor::Server::ServerSettings settings);

// quillmoor-server run for a test: on 127.0.0.1, port 0, a fresh data folder of its own and a known server
// key. Stopped with SIGTERM when the object goes.
class ServerProcess {
public:
    struct Options {
        std::vector<std::string> Arguments{};
        std::vector<std::pair<std::string, std::string>> Environment{};
        // Default: the source tree's content folder.
        std::filesystem::path ContentDirectory{};
        std::string ServerKey = "FixtureKey01";
    };

    ServerProcess();
    explicit ServerProcess(Options options);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    // False (and the test failed) when it did not report its port in time.
    [[nodiscard]] bool IsListening() const { return port_ > 0; }
    [[nodiscard]] int Port() const { return port_; }
    [[nodiscard]] pid_t Pid() const { return pid_; }
    [[nodiscard]] std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] const std::string& ServerKey() const { return options_.ServerKey; }
    [[nodiscard]] const std::filesystem::path& DataDirectory() const { return dataDirectory_; }

    // Sends SIGTERM and waits; the exit status, or -1 when it did not exit normally.
    int Stop();
    // Everything it wrote to stdout and stderr so far.
    [[nodiscard]] std::string Output() const;

    // $QUILLMOOR_SERVER_EXE, else app/quillmoor-server in a folder above the test executable.
    static std::filesystem::path Executable();
    // $QUILL_SOURCE_DIR/content, else the nearest content/ folder above the test executable.
    static std::filesystem::path SourceContentDirectory();

private:
    Options options_;
    std::filesystem::path dataDirectory_;
    std::filesystem::path logFile_;
    pid_t pid_ = -1;
    int port_ = 0;
    int exitStatus_ = -1;
};

}  // namespace Platform::Testing
