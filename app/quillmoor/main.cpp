// The game: command line, window or headless run, automation script, screenshot at exit.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/LaunchOptions.h"
#include "Platform/Automation/LogLevelFilter.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptRunner.h"
#include "Platform/Automation/TestCanvas.h"
#include "Platform/Core/Random.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Render/HeadlessRenderer.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/RenderResources.h"
#include "Platform/Render/SdlRenderer.h"
#include "Platform/Services/Analytics/AnalyticsLogCommands.h"
#include "Platform/Services/GameServer/EmbeddedGameServerCommands.h"
#include "Platform/Services/Invites/LocalInviteService.h"
#include "Platform/Services/Invites/LocalInviteServiceCommands.h"
#include "Platform/Services/Store/LocalStore.h"
#include "Platform/Services/Store/LocalStoreCommands.h"
#include "Platform/Ui/TouchScreenKeyboardOverlay.h"
#include "Quillmoor/Root/GameEntry.h"

namespace {

using Platform::Automation::LaunchOptions;
using Platform::Engine::Application;

constexpr int kUsageError = 2;

// The game itself, or the UI test canvas when asked for. The returned subscription keeps the game's
// application context alive until the loop has ended.
Platform::Subscription StartGame(const LaunchOptions& options, Application& app) {
    if (options.testCanvas) {
        Platform::Automation::TestCanvas::Build();
        return {};
    }
    return Tarnwick::Quillmoor::Root::InstallGame(app);
}

// Draws the current frame offscreen and writes it, making the offscreen renderer on first use.
class Screenshots {
public:
    explicit Screenshots(std::shared_ptr<Platform::Render::RenderResources> resources)
        : resources_(std::move(resources)) {}

    bool Take(const std::filesystem::path& path, std::string& error) {
        if (!resources_) {
            error = "drawing is not available in this run";
            return false;
        }
        try {
            if (!renderer_) {
                renderer_ = std::make_unique<Platform::Render::OffscreenRenderer>(resources_);
            }
            renderer_->Render();
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
        return renderer_->SavePng(path, error);
    }

private:
    std::shared_ptr<Platform::Render::RenderResources> resources_;
    std::unique_ptr<Platform::Render::OffscreenRenderer> renderer_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto parsed = LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::cerr << "quillmoor: " << error << "\n" << LaunchOptions::Usage();
        return kUsageError;
    }
    if (parsed->help) {
        std::cout << LaunchOptions::Usage();
        return 0;
    }
    const LaunchOptions options = *parsed;
    LaunchOptions::SetCurrent(options);
    // Every random choice of the game draws from this one generator, so a seeded run repeats.
    const uint64_t seed = options.seed.value_or(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    Platform::Random::SeedShared(seed);

    std::optional<Platform::Automation::Script> script;
    if (!options.script.empty()) {
        script = Platform::Automation::Script::Load(options.script, error);
        if (!script) {
            std::cerr << "quillmoor: " << error << "\n";
            return kUsageError;
        }
    }

    Platform::Engine::ApplicationOptions appOptions;
    appOptions.dataDir = options.dataDir;
    appOptions.fixedDeltaMs = options.fixedDtMs;
    appOptions.headless = options.headless;
    appOptions.maxFrames = options.frames;
    appOptions.handleSignals = true;
    auto app = std::make_unique<Application>(appOptions);
    Application::SetAbsoluteURL(options.openUrl);

    if (options.logLevel) {
        Platform::Engine::Debug::SetLogHandler(std::make_shared<Platform::Automation::LogLevelFilter>(
            Platform::Engine::Debug::GetLogHandler(), *options.logLevel));
    }
    // Given with --seed, this run repeats.
    Platform::Engine::Debug::Log("Random seed " + std::to_string(seed));
    if (options.offline) {
        Application::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    }
    if (options.safeAreaTop || options.safeAreaBottom) {
        Platform::Engine::Screen::SetSafeAreaInsets(options.safeAreaTop.value_or(0),
                                                    options.safeAreaBottom.value_or(0));
    }

    // Fonts and art; a headless run without screenshots can do without them.
    std::shared_ptr<Platform::Render::RenderResources> resources;
    try {
        resources = Platform::Render::RenderResources::Create({});
    } catch (const std::exception& e) {
        if (!options.headless) {
            std::cerr << "quillmoor: " << e.what() << "\n";
            return 1;
        }
        Platform::Engine::Debug::LogWarning(std::string("Drawing unavailable: ") + e.what());
    }

    std::shared_ptr<Platform::Engine::IRenderer> renderer;
    if (options.headless) {
        renderer = std::make_shared<Platform::Render::HeadlessRenderer>();
    } else {
        auto window = Platform::Render::SdlRenderer::Create(resources, {}, error);
        if (!window) {
            std::cerr << "quillmoor: " << error << " (try --headless)\n";
            return 1;
        }
        renderer = std::move(window);
    }
    Application::SetRenderer(renderer);
    // With the window comes the sound card; a run without one plays silently.
    Platform::Audio::AudioSystem::Open(options.headless);
    // No device keyboard on the desktop: the game draws its own, headless too, so scripts can use it.
    Platform::Ui::TouchScreenKeyboardOverlay::Install();

    // Scripts play the store's side of purchases; the store itself is made when the game first needs it.
    Platform::Subscription storeCommands = Platform::Services::Store::LocalStoreCommands::Register(
        Platform::Automation::CommandRegistry::Global(), &Platform::Services::Store::LocalStore::Shared);
    // Scripts play the invite service's other players the same way.
    Platform::Subscription inviteCommands = Platform::Services::Invites::LocalInviteServiceCommands::Register(
        Platform::Automation::CommandRegistry::Global(),
        &Platform::Services::Invites::LocalInviteService::Shared);
    // Scripts act on the embedded game server as its operator would.
    Platform::Subscription serverCommands =
        Platform::Services::GameServer::EmbeddedGameServerCommands::Register(
            Platform::Automation::CommandRegistry::Global());
    // What the analytics stand-ins were given, for scripts to read back.
    Platform::Subscription analyticsCommands = Platform::Services::Analytics::AnalyticsLogCommands::Register(
        Platform::Automation::CommandRegistry::Global());
    Platform::Subscription game = StartGame(options, *app);

    Screenshots screenshots(resources);
    std::unique_ptr<Platform::Automation::ScriptRunner> runner;
    if (script) {
        Platform::Automation::ScriptContext::Options scriptOptions;
        scriptOptions.screenshot = [&screenshots](const std::filesystem::path& path, std::string& why) {
            return screenshots.Take(path, why);
        };
        runner = std::make_unique<Platform::Automation::ScriptRunner>(
            std::move(*script), scriptOptions, Platform::Automation::CommandRegistry::Global());
        // A headless run ends with its script; a window stays open for the player.
        runner->Start(options.headless);
    }

    int exitCode = app->Run();

    if (!options.screenshot.empty()) {
        if (!screenshots.Take(options.screenshot, error)) {
            std::cerr << "quillmoor: screenshot: " << error << "\n";
            exitCode = exitCode != 0 ? exitCode : 1;
        }
    }
    runner.reset();
    game.Dispose();
    storeCommands.Dispose();
    inviteCommands.Dispose();
    serverCommands.Dispose();
    analyticsCommands.Dispose();
    Platform::Services::Store::LocalStore::ReleaseShared();
    Platform::Services::Invites::LocalInviteService::ReleaseShared();
    Platform::Audio::AudioSystem::Close();
    Application::SetRenderer(nullptr);
    renderer.reset();
    app.reset();
    return exitCode;
}
