#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Engine {

// How the program's Application is set up; the app's command line fills it in.
struct ApplicationOptions {
    // Persistent data folder; empty: $XDG_DATA_HOME/quillmoor, else ~/.local/share/quillmoor.
    std::filesystem::path dataDir;
    // Streaming assets (the build's content/ folder); empty: Paths::DefaultContentPath().
    std::filesystem::path contentDir;
    // Every frame advances exactly this many milliseconds and the loop never sleeps (tests, automation).
    std::optional<double> fixedDeltaMs;
    bool headless = false;
    // Frames per second to pace Run() at; -1 lets the display decide (60 when nothing paces the loop).
    int targetFrameRate = -1;
    // Run() quits after this many frames; negative: no limit.
    int64_t maxFrames = -1;
    // Write the run's log to the data folder too.
    bool logToFile = true;
    // SIGINT and SIGTERM ask the loop to quit cleanly (preferences flushed) instead of killing it.
    bool handleSignals = false;
    // How long a quit waits for the work on the worker threads and takes their results on the main
    // thread (a save's upload and its acknowledgement) before the engine goes down.
    int quitWorkWaitMs = 2000;
    std::string productName = "Quillmoor";
    std::string version = "0.1.0";
    std::string identifier = "com.tarnwick.quillmoor";
};

}  // namespace Platform::Engine
