#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ApplicationOptions.h"
#include "Platform/Engine/HookPhase.h"
#include "Platform/Engine/NetworkReachability.h"

namespace Platform::Engine {

class IRenderer;

// The program's one application: owns the frame loop and the process-wide engine state. Construct it
// once with its options (it resets the object world, time, input, screen and the main scheduler, and
// opens the preferences in the data folder), then call Run(), or RunFrame() in tests. The static members
// describe the running application; without one they answer with defaults.
//
// One frame, in order (docs/engine.md has the details):
//   time advances, Scheduler::BeginFrame; input's per-frame state ends; PollEvents hooks; injected input,
//   focus and pause changes delivered; a requested quit ends the loop here; pending scene loads and
//   unloads; Start of new components, then every Update; Update-phase tasks (and posted work); every
//   LateUpdate; LateUpdate-phase tasks; Tween hooks; EndOfFrame tasks; objects destroyed during the
//   frame go; PreRender hooks; the renderer; PostRender hooks.
class Application {
public:
    explicit Application(ApplicationOptions options = {});
    // Quits if that has not happened (OnApplicationQuit, Quitting, the workers' last results taken,
    // preferences flushed), then destroys
    // every object (OnDisable, OnDestroy) and resets the engine state.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application, or null.
    [[nodiscard]] static Application* Current();

    // Runs one frame. False when the application has quit (the quit ran in this call or before).
    bool RunFrame();
    // Runs frames until a quit or the frame limit, pacing them unless the step is fixed; returns the exit
    // code given to Quit (0 otherwise).
    int Run();
    [[nodiscard]] bool HasQuit() const { return quitDone_; }
    [[nodiscard]] const ApplicationOptions& Options() const { return options_; }

    // Asks the loop to quit at the end of the current frame (or at the start of the next one when called
    // between frames). The first code asked for wins.
    static void Quit(int exitCode = 0);
    [[nodiscard]] static bool IsQuitting();
    [[nodiscard]] static int ExitCode();

    // Contract names: the persistent data folder and the streaming assets folder.
    [[nodiscard]] static std::filesystem::path persistentDataPath();
    [[nodiscard]] static std::filesystem::path streamingAssetsPath();

    // Registers a callback at a point of the frame; disposing the subscription removes it. Safe to
    // (un)register from inside a hook: a hook added during a phase runs from that phase's next run.
    [[nodiscard]] static Platform::Subscription AddFrameHook(HookPhase phase, std::function<void()> hook);
    static void SetRenderer(std::shared_ptr<IRenderer> renderer);
    [[nodiscard]] static std::shared_ptr<IRenderer> GetRenderer();

    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] static bool IsHeadless();
    [[nodiscard]] static bool IsFocused();
    [[nodiscard]] static bool IsPlaying() { return Current() != nullptr; }
    [[nodiscard]] static std::string ProductName();
    [[nodiscard]] static std::string Version();
    [[nodiscard]] static std::string Identifier();
    // "LinuxPlayer".
    [[nodiscard]] static std::string PlatformName();

    [[nodiscard]] static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // The desktop has no browser hand-off: the address is logged and UrlOpened is raised. Only http(s)
    // and mailto addresses are accepted; others are refused with a warning.
    static void OpenURL(std::string_view url);
    // The link the application was launched with; empty without one.
    [[nodiscard]] static std::string AbsoluteURL();
    static void SetAbsoluteURL(std::string url);

private:
    void RunQuit();
    void WaitForWorkers();
    void FinishWorkersBeforeQuit();
    void Shutdown();

    ApplicationOptions options_;
    bool quitDone_ = false;
    bool shutDown_ = false;
    int64_t framesRun_ = 0;
    double lastFrameSeconds_ = 0;
    // Failed writes are tried again when the application is paused or loses focus.
    Platform::Subscription retryOnPause_;
    Platform::Subscription retryOnFocusLoss_;
};

}  // namespace Platform::Engine
