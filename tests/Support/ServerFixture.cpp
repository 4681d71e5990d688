/*
 * Runs the game server for tests in two ways: as a core opened inside the test process, or as a
 * child process. The child's constructor picks the executable and content folder, makes a
 * temporary data folder, forks, then polls the log file until the server names its port. That log
 * is the one channel back from the child: the port, the failure messages and Output() all come
 * from it. Stop() ends and reaps the child, and the destructor calls it before deleting the
 * folder.
 */
#include "ServerFixture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "server/GameServerCore.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace Platform::Testing {

std::shared_ptr<::Quillmoor::Server::GameServerCore> OpenServerCore(
    ::Quillmoor::Server::ServerSettings settings) {
    if (settings.ContentDirectory.empty()) {
        settings.ContentDirectory = ServerProcess::SourceContentDirectory();
    }
    auto opened = ::Quillmoor::Server::GameServerCore::Open(std::move(settings));
    // A refused open becomes an exception carrying the server's own error text, so callers never
    // receive a null core from this branch.
    if (!opened) {
        throw std::runtime_error("the game server did not open: " + opened.Error());
    }
    return std::move(opened).Value();
}
namespace {

// Uses the error_code overload so that an unreadable /proc link falls back to the working
// directory instead of throwing.
std::filesystem::path SelfDirectory() {
    std::error_code ec;
    const auto self = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::filesystem::path ServerProcess::Executable() {
    // An override that is set but empty counts as unset; a non-empty one is returned without
    // checking that the file exists.
    if (const char* exe = std::getenv("QUILLMOOR_SERVER_EXE"); exe && *exe) {
        return exe;
    }
    for (auto dir = SelfDirectory(); !dir.empty(); dir = dir.parent_path()) {
        const auto candidate = dir / "app" / "quillmoor-server";
        if (std::filesystem::exists(candidate)) {
            return candidate;
        }
        // The parent of "/" is "/" itself, so dir never becomes empty on an absolute path; without
        // this break the walk would not end.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return "quillmoor-server";
}

std::filesystem::path ServerProcess::SourceContentDirectory() {
    if (const char* source = std::getenv("QUILL_SOURCE_DIR"); source && *source) {
        return std::filesystem::path(source) / "content";
    }
    for (auto dir = SelfDirectory(); !dir.empty(); dir = dir.parent_path()) {
        // Looks for the config file and not just the folder, so an unrelated folder named content
        // higher or lower in the tree is passed over.
        if (std::filesystem::exists(dir / "content" / "game-config.json")) {
            return dir / "content";
        }
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return "content";
}

ServerProcess::ServerProcess() : ServerProcess(Options{}) {}

ServerProcess::ServerProcess(Options options) : options_(std::move(options)) {
    if (options_.ContentDirectory.empty()) {
        options_.ContentDirectory = SourceContentDirectory();
    }
    std::random_device random;
    // Two random numbers in the name keep test processes running at the same time out of each
    // other's folders.
    dataDirectory_ = std::filesystem::temp_directory_path() /
                     ("quill-server-process-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(dataDirectory_);
    logFile_ = dataDirectory_ / "server.log";

    std::vector<std::string> args = {Executable().string(),
                                     "--port",
                                     "0",
                                     "--bind",
                                     "127.0.0.1",
                                     "--data-dir",
                                     dataDirectory_.string(),
                                     "--content",
                                     options_.ContentDirectory.string()};
    args.insert(args.end(), options_.Arguments.begin(), options_.Arguments.end());

    // Everything the child needs is prepared here: after fork only async-signal-safe calls are allowed.
    std::vector<std::pair<std::string, std::string>> overrides = {
        {"QUILLMOOR_SERVER_KEY", options_.ServerKey}};
    overrides.insert(overrides.end(), options_.Environment.begin(), options_.Environment.end());
    std::vector<std::string> environment;
    // Copies the inherited environment except names that are overridden, so the child does not see
    // both an old and a new value. For example, an inherited QUILLMOOR_SERVER_KEY=abc is dropped
    // here and the fixture's key is added below.
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const auto& [key, value] : overrides) {
            replaced = replaced || key == name;
        }
        if (!replaced) {
            environment.push_back(text);
        }
    }
    for (const auto& [key, value] : overrides) {
        environment.push_back(key + "=" + value);
    }
    // These pointers refer into the strings of args, and envp likewise into environment, so
    // neither vector may change before execve. Both arrays must end in a null pointer.
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    // Close-on-exec drops this descriptor in the new program, while the copies dup2 makes on
    // stdout and stderr stay open.
    const int out = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

    pid_ = fork();
    if (pid_ == 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers
        // inherited from the test process; the parent then sees an early exit with status 127.
        _exit(127);
    }
    ::close(out);
    if (pid_ < 0) {
        ADD_FAILURE() << "cannot start " << args[0];
        return;
    }
    // It prints its address once it accepts connections.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    const std::string marker = "listening on 127.0.0.1:";
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string output = ReadAll(logFile_);
        if (const size_t at = output.find(marker);
            at != std::string::npos && output.find('\n', at) != std::string::npos) {
            port_ = std::atoi(output.c_str() + at + marker.size());
            return;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // The child has been reaped, so its pid may be reused; clearing it keeps Stop() from
            // signalling another process.
            pid_ = -1;
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            ADD_FAILURE() << "quillmoor-server exited early:\n" << output;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // On a timeout pid_ stays set and port_ stays 0: IsListening() is false, yet the destructor
    // still stops the child.
    ADD_FAILURE() << "quillmoor-server did not report its port:\n" << ReadAll(logFile_);
}

ServerProcess::~ServerProcess() {
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(dataDirectory_, ec);
}

int ServerProcess::Stop() {
    if (pid_ <= 0) {
        // A repeated call, or one after an early exit, returns the stored status without sending a
        // signal.
        return exitStatus_;
    }
    kill(pid_, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "quillmoor-server ignored SIGTERM";
            kill(pid_, SIGKILL);
            // SIGKILL cannot be ignored, so this wait can block; it also reaps the child, leaving
            // no zombie.
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pid_ = -1;
    // An exit code of 3 gives 3; death by a signal, SIGKILL included, gives -1.
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitStatus_;
}

std::string ServerProcess::Output() const {
    return ReadAll(logFile_);
}

}  // namespace Platform::Testing
