#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/LogType.h"

namespace Platform::Automation {

// The game's command line. Parse() checks every option and its value; the running program keeps what it
// was started with in Current() for the layers that need it (the game-server client reads serverUrl).
struct LaunchOptions {
    bool help = false;
    bool headless = false;
    long frames = -1;  // -1: no limit
    std::filesystem::path dataDir;
    std::optional<double> fixedDtMs;
    std::optional<float> safeAreaTop;
    std::optional<float> safeAreaBottom;
    bool offline = false;
    std::string serverUrl;
    std::filesystem::path script;
    std::filesystem::path screenshot;
    std::optional<Engine::LogType> logLevel;  // the least severe type written
    bool testCanvas = false;
    // The shared random generator's seed; none: one from the clock.
    std::optional<uint64_t> seed;
    // Which first-time tutorial plays: "legacy" or "second"; empty: the shipped one (legacy).
    std::string tutorial;
    // The link the game is launched with, as a link of its own scheme would open it; empty: none.
    std::string openUrl;

    // Errors name the option ("--frames: 'x' is not a whole number").
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    [[nodiscard]] static std::string Usage();

    [[nodiscard]] static const LaunchOptions& Current();
    static void SetCurrent(LaunchOptions options);
};

}  // namespace Platform::Automation
