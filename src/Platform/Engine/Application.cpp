/*
 * Runs the program from start to quit: the constructor resets the engine's shared parts and opens
 * the log and preferences, Run repeats RunFrame and paces it, and RunQuit and Shutdown end it.
 * Settings and flags live in one AppState reached through State(), so the static functions also
 * answer when no Application exists. Quit and the signal handler only set flags, which RunFrame
 * acts on at fixed points of a frame. RunQuit does its work once, and the destructor makes sure
 * that both it and Shutdown have run.
 */
#include "Platform/Engine/Application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Detail/World.h"
#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Engine/FileLogHandler.h"
#include "Platform/Engine/FrameStats.h"
#include "Platform/Engine/IRenderer.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/LogHandlerChain.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/StorageHealth.h"
#include "Platform/Engine/Time.h"

namespace Platform::Engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultPacedFrameRate = 60;
constexpr const char* kLogFileName = "quillmoor.log";

std::atomic<bool> gSignalQuit{false};

// A signal can interrupt any code, so the handler does nothing but set an atomic flag, which
// RunFrame reads and clears.
extern "C" void HandleQuitSignal(int /*signal*/) {
    gSignalQuit = true;
}

struct AppState {
    Application* current = nullptr;
    std::filesystem::path dataPath;
    std::filesystem::path contentPath;
    Platform::Event<> hooks[4];
    std::shared_ptr<IRenderer> renderer;
    int targetFrameRate = -1;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested = false;
    int exitCode = 0;
    std::shared_ptr<IEngineLogHandler> previousLogHandler;
    Clock::time_point lastFrame;
    struct sigaction previousInt {};
    struct sigaction previousTerm {};
    bool signalsInstalled = false;
};

AppState& State() {
    static AppState state;
    return state;
}

Platform::Event<>& Hooks(HookPhase phase) {
    return State().hooks[static_cast<int>(phase)];
}

void RunHooks(HookPhase phase) {
    try {
        Hooks(phase).Invoke();
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    }
}

// Moves last up to the same instant it measured to, so successive calls add up to the elapsed time
// with no gaps.
double SecondsSince(Clock::time_point& last) {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    return seconds;
}

}  // namespace

std::string_view ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
    AppState& state = State();
    if (state.current != nullptr) {
        // Thrown before any shared state is changed; the destructor does not run for an object
        // whose constructor threw, so the running Application stays as it was.
        throw std::logic_error("Only one Application can run at a time");
    }
    state.current = this;
    state.dataPath = options_.dataDir.empty() ? Paths::DefaultPersistentDataPath() : options_.dataDir;
    state.contentPath = options_.contentDir.empty() ? Paths::DefaultContentPath() : options_.contentDir;
    state.targetFrameRate = options_.targetFrameRate;
    state.quitRequested = false;
    state.exitCode = 0;
    // Drops a signal left over from an earlier run, which would end this one in its first frame.
    gSignalQuit = false;

    detail::World::Get().Reset();
    Platform::Async::Scheduler::Main().Reset();
    Time::Reset();
    FrameStats::Reset();
    Input::Reset();

    // Made before the log file and the preferences are opened, as both lie in this folder. A
    // failure is logged and start-up goes on.
    std::error_code error;
    std::filesystem::create_directories(state.dataPath, error);
    if (error) {
        Debug::LogError("The data folder " + state.dataPath.string() +
                        " cannot be created: " + error.message());
    }
    state.previousLogHandler = Debug::GetLogHandler();
    if (options_.logToFile) {
        auto file = std::make_shared<FileLogHandler>(state.dataPath / kLogFileName);
        if (file->IsOpen()) {
            Debug::SetLogHandler(std::make_shared<LogHandlerChain>(
                std::vector<std::shared_ptr<IEngineLogHandler>>{state.previousLogHandler, file}));
        }
    }
    StorageHealth::Reset();
    retryOnPause_ = ApplicationEvents::PauseChanged().Subscribe([](bool paused) {
        if (paused) {
            StorageHealth::RetryNow();
        }
    });
    retryOnFocusLoss_ = ApplicationEvents::FocusChanged().Subscribe([](bool focused) {
        if (!focused) {
            StorageHealth::RetryNow();
        }
    });
    PlayerPrefs::Open(state.dataPath / PlayerPrefs::kFileName);

    if (options_.handleSignals) {
        struct sigaction action {};
        action.sa_handler = &HandleQuitSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &state.previousInt);
        sigaction(SIGTERM, &action, &state.previousTerm);
        state.signalsInstalled = true;
    }
    // Taken last, so the time spent above does not count in the first frame's step.
    state.lastFrame = Clock::now();
}

// Ends a run that has not quit yet, so the quit handlers and the saving still happen. The catch
// matters because an exception leaving a destructor ends the process.
Application::~Application() {
    try {
        if (!quitDone_) {
            RunQuit();
        }
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    }
    Shutdown();
}

// Runs its steps once, however often it is called. The world is reset first, while resources,
// preferences and the scheduler are still there for objects being torn down, and the log handler
// is restored near the end, so messages logged by the steps before it still go through the handler
// chain.
void Application::Shutdown() {
    if (shutDown_) {
        return;
    }
    shutDown_ = true;
    AppState& state = State();
    detail::World::Get().Reset();
    Resources::UnloadAll();
    DeviceInfo::Reset();
    PlayerPrefs::Close();
    StorageHealth::Reset();
    Platform::Async::Scheduler::Main().Reset();
    SceneManager::Reset();
    ApplicationEvents::Reset();
    Input::Reset();
    Screen::Reset();
    Time::Reset();
    for (auto& hooks : state.hooks) {
        hooks.Clear();
    }
    state.renderer.reset();
    state.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    state.targetFrameRate = -1;
    state.quitRequested = false;
    if (state.signalsInstalled) {
        sigaction(SIGINT, &state.previousInt, nullptr);
        sigaction(SIGTERM, &state.previousTerm, nullptr);
        state.signalsInstalled = false;
    }
    Debug::SetLogHandler(state.previousLogHandler);
    state.previousLogHandler.reset();
    state.current = nullptr;
}

Application* Application::Current() {
    return State().current;
}

bool Application::RunFrame() {
    if (quitDone_) {
        return false;
    }
    AppState& state = State();
    const double cpuAtStart = FrameStats::ThreadCpuMs();
    const double realSeconds = SecondsSince(state.lastFrame);
    // A fixed step of 20 ms gives 0.02 s whatever the clock says; lastFrame is still moved on
    // above.
    const double step = options_.fixedDeltaMs ? *options_.fixedDeltaMs / 1000.0 : realSeconds;
    Time::AdvanceFrame(step, options_.fixedDeltaMs ? step : realSeconds);

    Platform::Async::Scheduler& scheduler = Platform::Async::Scheduler::Main();
    scheduler.BeginFrame(Platform::Async::FrameTime{Time::GetTime() * 1000.0, Time::UnscaledTime() * 1000.0,
                                                    Time::RealtimeSinceStartup() * 1000.0,
                                                    Time::FrameCount()});

    RunHooks(HookPhase::PollEvents);
    Input::BeginFrame();
    ApplicationEvents::DeliverQueued();
    StorageHealth::RetryIfDue();
    // The exchange reads and clears the flag in one step, so a signal arriving in between is not
    // lost.
    if (gSignalQuit.exchange(false)) {
        Quit(0);
    }
    // Catches a quit asked for between frames or by the polling and event steps above: the run
    // ends here without updating or drawing, and the frame is not counted.
    if (state.quitRequested) {
        RunQuit();
        return false;
    }

    detail::World& world = detail::World::Get();
    SceneManager::ProcessPending();
    world.RunUpdates();
    scheduler.RunPhase(Platform::Async::FramePhase::Update);
    world.RunLateUpdates();
    scheduler.RunPhase(Platform::Async::FramePhase::LateUpdate);
    RunHooks(HookPhase::Tween);
    scheduler.RunPhase(Platform::Async::FramePhase::EndOfFrame);
    // Comes after the updates and tweens and before PreRender, so objects they queue for
    // destruction are handled before this frame is drawn.
    world.ProcessDestroyQueue();
    RunHooks(HookPhase::PreRender);
    if (state.renderer) {
        try {
            state.renderer->Render();
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        }
    }
    RunHooks(HookPhase::PostRender);
    ++framesRun_;
    FrameStats::Record(FrameStats::ThreadCpuMs() - cpuAtStart);

    // A quit asked for during the updates lets the frame finish, drawing included, before the quit
    // steps run.
    if (state.quitRequested) {
        RunQuit();
        return false;
    }
    return true;
}

// A fixed step runs frames far faster than the clock. Give work on the workers a moment to post its result
// before time moves on, so a scripted run's time-outs follow its frames, not this machine's speed. Bounded,
// so a stuck worker slows the run down but never stops it.
void Application::WaitForWorkers() {
    constexpr auto kMaxWait = std::chrono::milliseconds(100);
    const Platform::Async::Scheduler& scheduler = Platform::Async::Scheduler::Main();
    const Clock::time_point deadline = Clock::now() + kMaxWait;
    while (Platform::Async::PendingWorkerJobs() > 0 && scheduler.PostedCount() == 0) {
        // Waits in slices of at most 5 ms, because a job can end without posting anything, and
        // only the loop's own test of the pending count notices that.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || scheduler.WaitForPosted(std::min(left, std::chrono::milliseconds(5)))) {
            break;
        }
    }
}

int Application::Run() {
    AppState& state = State();
    while (!quitDone_) {
        // A negative maxFrames means no limit; 0 quits before the first frame.
        if (options_.maxFrames >= 0 && framesRun_ >= options_.maxFrames) {
            RunQuit();
            break;
        }
        const Clock::time_point frameStart = Clock::now();
        if (!RunFrame()) {
            break;
        }
        if (options_.fixedDeltaMs) {
            WaitForWorkers();
            continue;
        }
        // An explicit rate applies even to a renderer that paces its own frames; without one, such
        // a renderer sets the speed and any other run falls back to the default rate.
        int rate = state.targetFrameRate;
        if (rate <= 0) {
            if (state.renderer && state.renderer->PacesFrames()) {
                continue;
            }
            rate = kDefaultPacedFrameRate;
        }
        // Counts from the start of the frame, so its work is part of the interval: at 60 a second
        // that is about 16.7 ms, and a frame that took 5 ms sleeps about 11.7. A frame that took
        // longer does not sleep.
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<double>(1.0 / rate)));
    }
    return state.exitCode;
}

void Application::RunQuit() {
    if (quitDone_) {
        return;
    }
    // Set before anything is called, so a handler that leads back here returns at once.
    quitDone_ = true;
    // Covers a run ended by maxFrames or the destructor, where Quit may not have been called:
    // handlers see IsQuitting as true, and a Quit from one of them cannot change the exit code.
    State().quitRequested = true;
    detail::World::Get().BroadcastQuit();
    try {
        ApplicationEvents::Quitting().Invoke();
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    }
    // Precedes the save so that preferences written by the workers' results are saved too; the
    // storage retry comes last, after that save has made its attempt.
    FinishWorkersBeforeQuit();
    PlayerPrefs::Save();
    StorageHealth::RetryNow();
}

// What the quit handlers started on the workers (the forced upload of the save) gets a bounded time to
// finish, and its results run on the main thread, so what they store (the upload's version) is kept.
// Results may start further work; the wait covers that too. A job stuck beyond the bound is left behind.
void Application::FinishWorkersBeforeQuit() {
    Platform::Async::Scheduler& scheduler = Platform::Async::Scheduler::Main();
    // A negative setting counts as 0: results already posted still run, but jobs still going are
    // not waited for.
    const auto bound = std::chrono::milliseconds(std::max(0, options_.quitWorkWaitMs));
    const Clock::time_point deadline = Clock::now() + bound;
    bool announced = false;
    while (true) {
        scheduler.RunPosted();
        const std::size_t running = Platform::Async::PendingWorkerJobs();
        // Both must be zero: a job may have ended since RunPosted and left its result posted.
        if (running == 0 && scheduler.PostedCount() == 0) {
            return;
        }
        if (!announced && running > 0) {
            announced = true;
            Debug::Log("Quit: waiting up to " + std::to_string(bound.count()) + " ms for " +
                       std::to_string(running) + " job(s) on the worker threads");
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            Debug::LogWarning("Quit: " + std::to_string(running) +
                              " job(s) on the worker threads did not end within " +
                              std::to_string(bound.count()) + " ms; their results are dropped");
            return;
        }
        (void)scheduler.WaitForPosted(std::min(left, std::chrono::milliseconds(5)));
    }
}

// Only the first call counts: Quit(3) followed by Quit(0) exits with 3. Nothing stops here;
// RunFrame sees the flag.
void Application::Quit(int exitCode) {
    AppState& state = State();
    if (!state.quitRequested) {
        state.quitRequested = true;
        state.exitCode = exitCode;
    }
}

bool Application::IsQuitting() {
    return State().quitRequested;
}

// Still readable after Shutdown, which leaves the code in place; the next Application sets it back
// to 0.
int Application::ExitCode() {
    return State().exitCode;
}

std::filesystem::path Application::persistentDataPath() {
    const AppState& state = State();
    return state.current != nullptr ? state.dataPath : Paths::DefaultPersistentDataPath();
}

std::filesystem::path Application::streamingAssetsPath() {
    const AppState& state = State();
    return state.current != nullptr ? state.contentPath : Paths::DefaultContentPath();
}

Platform::Subscription Application::AddFrameHook(HookPhase phase, std::function<void()> hook) {
    return Hooks(phase).Subscribe(std::move(hook));
}

void Application::SetRenderer(std::shared_ptr<IRenderer> renderer) {
    State().renderer = std::move(renderer);
}

std::shared_ptr<IRenderer> Application::GetRenderer() {
    return State().renderer;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

// Stores 0 and negative values as -1, which Run takes as no explicit rate.
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}

bool Application::IsHeadless() {
    const AppState& state = State();
    return state.current == nullptr || state.current->options_.headless;
}

bool Application::IsFocused() {
    return ApplicationEvents::IsFocused();
}

std::string Application::ProductName() {
    const AppState& state = State();
    return state.current != nullptr ? state.current->options_.productName : ApplicationOptions{}.productName;
}

std::string Application::Version() {
    const AppState& state = State();
    return state.current != nullptr ? state.current->options_.version : ApplicationOptions{}.version;
}

std::string Application::Identifier() {
    const AppState& state = State();
    return state.current != nullptr ? state.current->options_.identifier : ApplicationOptions{}.identifier;
}

std::string Application::PlatformName() {
    return "LinuxPlayer";
}

NetworkReachability Application::InternetReachability() {
    return State().reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

namespace {
// Kept apart from AppState, so neither the constructor nor Shutdown clears it, and a link can be
// set before the Application exists.
std::string& LaunchLink() {
    static std::string link;
    return link;
}
}  // namespace

std::string Application::AbsoluteURL() {
    return LaunchLink();
}

void Application::SetAbsoluteURL(std::string url) {
    LaunchLink() = std::move(url);
}

void Application::OpenURL(std::string_view url) {
    const bool allowed =
        url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!allowed) {
        Debug::LogWarning("OpenURL refused an address that is not http(s) or mailto: " + std::string(url));
        return;
    }
    Debug::Log("OpenURL: " + std::string(url));
    ApplicationEvents::UrlOpened().Invoke(std::string(url));
}

}  // namespace Platform::Engine
