// The game-server stand-in as an HTTP service, on loopback unless told otherwise.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/GameServerCore.h"
#include "server/HttpServerBinding.h"

namespace {

using Quillmoor::Server::GameServerCore;
using Quillmoor::Server::HttpServerBinding;
using Quillmoor::Server::ServerSettings;

// Turns the command line into settings, opens the server core on them and serves it over HTTP from
// a second thread until SIGINT or SIGTERM arrives. Parse fills in the folders left empty; main
// then blocks the stop signals, loads the settings, opens the core, imports the seed when one is
// given, and binds the port. From there the main thread waits for a signal while the other runs
// the binding. The exit code is 2 for a bad command line, 1 when a startup step reports an error,
// and 0 after a stop signal or --help.
struct Options {
    int port = 7350;
    std::string bind = "127.0.0.1";
    // Empty stands for not given in both folders, so --data-dir "" gets the default as well.
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::optional<std::filesystem::path> seed;
};

void PrintUsage() {
    std::cout << "usage: quillmoor-server [--port N] [--bind ADDRESS] [--data-dir DIR] [--content DIR] "
                 "[--seed FILE]\n"
                 "  --port N        port to listen on; 0 picks a free one (default 7350)\n"
                 "  --bind ADDRESS  address to listen on (default 127.0.0.1)\n"
                 "  --data-dir DIR  folder of gameserver.sqlite (default $XDG_DATA_HOME/quillmoor)\n"
                 "  --content DIR   the game's content folder (default: the nearest content/ folder)\n"
                 "  --seed FILE     gifts and previous saves by device id\n"
                 "The server key comes from QUILLMOOR_SERVER_KEY or the content's online-play.json;\n"
                 "the token secret from QUILLMOOR_TOKEN_SECRET or is generated once; limits and token\n"
                 "lifetimes from the content's server/server-settings.json.\n";
}

std::filesystem::path DefaultDataDir() {
    // A variable set to nothing counts as unset; otherwise the result would be the relative path
    // "quillmoor".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "quillmoor";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "quillmoor";
    }
    return std::filesystem::current_path() / "quillmoor-data";
}

// The content folder next to where we run, or above the executable (build trees live inside the source tree).
std::filesystem::path DefaultContentDir(const char* argv0) {
    std::error_code ec;
    std::vector<std::filesystem::path> starts = {std::filesystem::current_path(ec)};
    const auto self = std::filesystem::canonical("/proc/self/exe", ec);
    // If the /proc link can't be resolved, argv[0] made absolute gives the folder to start from.
    starts.push_back(ec ? std::filesystem::absolute(argv0, ec).parent_path() : self.parent_path());
    for (auto dir : starts) {
        // Climbs one folder at a time and the first hit wins. From /src/build/app it tries
        // /src/build/app, /src/build, then /src, before the executable's folder gets its turn.
        for (; !dir.empty(); dir = dir.parent_path()) {
            if (std::filesystem::exists(dir / "content" / "game-config.json", ec)) {
                return dir / "content";
            }
            // The root is its own parent, so without this check the climb would never end.
            if (dir == dir.parent_path()) {
                break;
            }
        }
    }
    return std::filesystem::current_path(ec) / "content";
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference and moves it onto the value, so the loop's own ++i lands on the
        // following option: with i at 1, the value is read from 2 and the loop goes on at 3.
        const auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::cerr << "quillmoor-server: " << arg << " needs a value\n";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            std::exit(0);
        }
        // Options other than help all take a value, so it is fetched once here, before the name is
        // looked at.
        auto value = next();
        if (!value) {
            return std::nullopt;
        }
        if (arg == "--port") {
            char* end = nullptr;
            const long port = std::strtol(value->c_str(), &end, 10);
            // strtol leaves end at the first character it could not use, so "80x" is refused. An
            // empty value would leave end on the terminator, hence its own check.
            if (value->empty() || *end != '\0' || port < 0 || port > 65535) {
                std::cerr << "quillmoor-server: --port needs a number from 0 to 65535\n";
                return std::nullopt;
            }
            options.port = int(port);
        } else if (arg == "--bind") {
            options.bind = *value;
        } else if (arg == "--data-dir") {
            options.dataDir = *value;
        } else if (arg == "--content") {
            options.contentDir = *value;
        } else if (arg == "--seed") {
            options.seed = *value;
        } else {
            std::cerr << "quillmoor-server: unknown option " << arg << "\n";
            return std::nullopt;
        }
    }
    if (options.dataDir.empty()) {
        options.dataDir = DefaultDataDir();
    }
    if (options.contentDir.empty()) {
        options.contentDir = DefaultContentDir(argv[0]);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        PrintUsage();
        return 2;
    }

    // Termination signals are taken by this thread alone, so the server threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit this mask, so the call must stay ahead of whatever may start one. A
    // signal that comes during startup stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    auto settings = ServerSettings::FromContent(options->dataDir, options->contentDir);
    if (!settings) {
        std::cerr << "quillmoor-server: " << settings.Error() << "\n";
        return 1;
    }
    settings.Value().Log = [](std::string_view line) { std::cerr << "quillmoor-server: " << line << "\n"; };

    // Taken out now because the next line moves the settings into the core.
    const Quillmoor::Server::HttpLimits limits = settings.Value().Http();
    auto core = GameServerCore::Open(std::move(settings).Value());
    if (!core) {
        std::cerr << "quillmoor-server: " << core.Error() << "\n";
        return 1;
    }
    if (options->seed) {
        if (auto seeded = core.Value()->ImportSeed(*options->seed); !seeded) {
            std::cerr << "quillmoor-server: " << seeded.Error() << "\n";
            return 1;
        }
    }

    HttpServerBinding binding(core.Value(), limits);
    const auto port = binding.Bind(options->bind, options->port);
    if (!port) {
        std::cerr << "quillmoor-server: " << port.Error() << "\n";
        return 1;
    }
    // The bound port is printed, not the requested one, which may be 0. endl flushes, so a process
    // reading a pipe gets the line at once.
    std::cout << "listening on " << options->bind << ":" << port.Value() << std::endl;

    std::thread serving([&binding] { binding.Run(); });
    int received = 0;
    sigwait(&stopSignals, &received);
    binding.Stop();
    // The thread uses binding by reference and must end before binding is destroyed; a std::thread
    // destroyed unjoined terminates the process.
    serving.join();
    std::cerr << "quillmoor-server: stopped\n";
    return 0;
}
