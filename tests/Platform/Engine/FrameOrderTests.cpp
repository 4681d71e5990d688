/*
 * Pins down what one engine frame does and in which order, and how the application quits and
 * passes on outside events. Components, a renderer, frame hooks and coroutines append labels to
 * the shared gOrder list, which the ordering test compares with the full expected sequence. Other
 * tests step the fixture's application frame by frame, or change NextOptions and restart it, since
 * options apply to the next application. The last test runs the whole loop to see that a worker
 * gets real time to finish.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/TimeoutException.h"
#include "Platform/Async/Worker.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/IRenderer.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Time.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;
using Platform::Async::FramePhase;
using Platform::Async::Task;

// Global so that components, the renderer and coroutines write to one sequence; SetUp empties it
// because it outlives each test.
std::vector<std::string> gOrder;

class Phases : public Component {
public:
    bool destroyNextUpdate = false;
    GameObject* victim = nullptr;

protected:
    void Update() override {
        gOrder.emplace_back("Update");
        // One-shot: the flag drops after the request, so later frames do not destroy the victim
        // again.
        if (destroyNextUpdate && victim != nullptr) {
            Object::Destroy(victim);
            destroyNextUpdate = false;
        }
    }
    void LateUpdate() override { gOrder.emplace_back("LateUpdate"); }
};

class NotesDestroy : public Component {
protected:
    void OnDestroy() override { gOrder.emplace_back("OnDestroy"); }
};

class RecordingRenderer final : public IRenderer {
public:
    void Render() override { gOrder.emplace_back("Render"); }
};

// Waits for the next turn of the given phase, then logs the label, whose place in gOrder shows
// where that phase's tasks resume.
Task<> ResumeIn(FramePhase phase, std::string label) {
    co_await Platform::Async::NextFrame(phase);
    gOrder.push_back(std::move(label));
}

class FrameOrderTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gOrder.clear();
    }
};

TEST_F(FrameOrderTest, OneFrameRunsEveryStepInTheDocumentedOrder) {
    auto& phases = GameObject::Create("phases")->AddComponent<Phases>();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<NotesDestroy>();
    phases.victim = victim;
    Application::SetRenderer(std::make_shared<RecordingRenderer>());
    std::vector<Platform::Subscription> hooks;
    for (auto [phase, name] :
         {std::pair{HookPhase::PollEvents, "PollEvents"}, std::pair{HookPhase::Tween, "Tween"},
          std::pair{HookPhase::PreRender, "PreRender"}, std::pair{HookPhase::PostRender, "PostRender"}}) {
        hooks.push_back(
            Application::AddFrameHook(phase, [label = std::string(name)] { gOrder.push_back(label); }));
    }
    // Gets the labels of the first frame out of the way; the next frame is the one measured.
    RunFrame();

    gOrder.clear();
    phases.destroyNextUpdate = true;
    // The tasks are launched in the reverse of their expected order, so the result shows that the
    // phase decides.
    Platform::Async::Forget(ResumeIn(FramePhase::EndOfFrame, "EndOfFrame tasks"));
    Platform::Async::Forget(ResumeIn(FramePhase::LateUpdate, "LateUpdate tasks"));
    Platform::Async::Forget(ResumeIn(FramePhase::Update, "Update tasks"));
    Platform::Async::Scheduler::Main().Post([] { gOrder.emplace_back("posted work"); });
    RunFrame();

    // Destroy was asked for in Update, yet OnDestroy comes only after the end-of-frame tasks and
    // before rendering.
    EXPECT_EQ(gOrder, (std::vector<std::string>{"PollEvents", "Update", "posted work", "Update tasks",
                                                "LateUpdate", "LateUpdate tasks", "Tween", "EndOfFrame tasks",
                                                "OnDestroy", "PreRender", "Render", "PostRender"}));
}

class StartsDelay : public Component {
public:
    int64_t startedAt = 0;
    int64_t resumedAt = 0;
    bool updateRanBeforeResume = false;
    int64_t lastUpdateFrame = 0;

protected:
    void Update() override {
        lastUpdateFrame = Time::FrameCount();
        // Zero means not started yet, which works because the frame count is already above 0 in
        // the first Update.
        if (startedAt == 0) {
            startedAt = Time::FrameCount();
            Platform::Async::Forget(Wait());
        }
    }

private:
    Task<> Wait() {
        co_await Platform::Async::DelayFrame(3);
        resumedAt = Time::FrameCount();
        // Equal only if this frame's Update had already run when the task resumed; otherwise
        // lastUpdateFrame would still be behind.
        updateRanBeforeResume = lastUpdateFrame == resumedAt;
    }
};

TEST_F(FrameOrderTest, ATaskDelayedThreeFramesResumesInTheUpdatePhaseOfTheThirdFrameAfter) {
    auto& waiter = GameObject::Create("waiter")->AddComponent<StartsDelay>();
    // Six frames leave room for a start in frame 1 and a resume in frame 4.
    RunFrames(6);
    ASSERT_NE(waiter.startedAt, 0);
    EXPECT_EQ(waiter.resumedAt, waiter.startedAt + 3);
    EXPECT_TRUE(waiter.updateRanBeforeResume);
}

TEST_F(FrameOrderTest, FixedStepAdvancesScaledAndUnscaledTime) {
    RunFrames(10);
    EXPECT_EQ(Time::FrameCount(), 10);
    EXPECT_NEAR(Time::GetTime(), 0.160, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.160, 1e-9);

    Time::SetTimeScale(0.5f);
    RunFrame();
    // Half speed turns the 16 ms step into 8 ms: scaled time goes from 0.160 to 0.168 s, unscaled
    // time to 0.176 s. The scheduler's clock follows the scaled one, at 168 ms.
    EXPECT_NEAR(Time::DeltaTime(), 0.008, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.016, 1e-6);
    EXPECT_NEAR(Time::GetTime(), 0.168, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 0.176, 1e-9);
    EXPECT_EQ(Platform::Async::Scheduler::Main().Now().frameCount, 11);
    EXPECT_NEAR(Platform::Async::Scheduler::Main().Now().timeMs, 168, 1e-6);
}

class AppCallbacks : public Component {
public:
    std::vector<std::string> calls;

protected:
    void OnApplicationFocus(bool hasFocus) override { calls.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { calls.emplace_back("quit"); }
};

TEST_F(FrameOrderTest, InjectedPauseAndFocusReachComponentsThenEventsAtTheNextFrameEvenWhenRepeated) {
    auto& callbacks = GameObject::Create("listener")->AddComponent<AppCallbacks>();
    std::vector<std::string> events;
    auto pause = ApplicationEvents::PauseChanged().Subscribe([&](bool paused) {
        events.push_back(paused ? "pause" : "resume");
        EXPECT_FALSE(callbacks.calls.empty());  // components heard it first
    });
    auto focus =
        ApplicationEvents::FocusChanged().Subscribe([&](bool f) { events.push_back(f ? "focus" : "blur"); });

    ApplicationEvents::InjectPause(true);
    // A repeated pause is not merged with the first: both are delivered, in the order injected.
    ApplicationEvents::InjectPause(true);
    ApplicationEvents::InjectFocus(false);
    EXPECT_TRUE(events.empty());
    RunFrame();
    EXPECT_EQ(callbacks.calls, (std::vector<std::string>{"pause", "pause", "blur"}));
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "pause", "blur"}));
    EXPECT_TRUE(ApplicationEvents::IsPaused());
    EXPECT_FALSE(Application::IsFocused());
}

TEST_F(FrameOrderTest, QuitEndsTheLoopAfterTheFrameAndFlushesPreferences) {
    auto& callbacks = GameObject::Create("listener")->AddComponent<AppCallbacks>();
    int quitting = 0;
    auto subscription = ApplicationEvents::Quitting().Subscribe([&] { ++quitting; });
    PlayerPrefs::SetInt("unsaved", 7);

    Application::Quit(3);
    Application::Quit(5);  // the first code wins
    // False means that the loop is to stop. The second call shows that a finished application
    // stays finished and does not send its quit callbacks again.
    EXPECT_FALSE(RunFrame());
    EXPECT_FALSE(RunFrame());
    EXPECT_EQ(callbacks.calls, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(quitting, 1);
    EXPECT_EQ(Application::ExitCode(), 3);

    RestartApplication();
    // The test made no explicit save, so the value survives only if the shutdown wrote it out.
    EXPECT_EQ(PlayerPrefs::GetInt("unsaved"), 7);
}

TEST_F(FrameOrderTest, TerminationSignalQuitsCleanlyWhenAsked) {
    // SIGTERM would by default end the whole test process, so the option has to be on before the
    // restart.
    NextOptions().handleSignals = true;
    RestartApplication();
    PlayerPrefs::SetString("flushed", "on SIGTERM");
    // The call returns only after the handler has run, so the next frame already sees the request.
    std::raise(SIGTERM);
    EXPECT_FALSE(RunFrame());
    EXPECT_EQ(Application::ExitCode(), 0);
    NextOptions().handleSignals = false;
    RestartApplication();
    EXPECT_EQ(PlayerPrefs::GetString("flushed"), "on SIGTERM");
}

TEST_F(FrameOrderTest, RunStopsAfterTheFrameLimit) {
    NextOptions().maxFrames = 5;
    RestartApplication();
    int frames = 0;
    auto hook = Application::AddFrameHook(HookPhase::PostRender, [&] { ++frames; });
    // The hook fires once a frame, so it counts 5; reaching the limit is a normal end with exit
    // code 0.
    EXPECT_EQ(App().Run(), 0);
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(App().HasQuit());
}

TEST_F(FrameOrderTest, OnlyOneApplicationRunsAtATime) {
    EXPECT_THROW(Application second(NextOptions()), std::logic_error);
}

TEST_F(FrameOrderTest, OpenUrlAcceptsWebAddressesOnly) {
    std::vector<std::string> opened;
    auto subscription =
        ApplicationEvents::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    Application::OpenURL("https://example.org/help");
    // This address and the next use other schemes: neither reaches the event and each logs one
    // warning, hence the 2 below.
    Application::OpenURL("javascript:alert(1)");
    Application::OpenURL("file:///etc/passwd");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/help"}));
    EXPECT_EQ(Logs().Count(LogType::Warning, "OpenURL refused"), 2);
}

}  // namespace

namespace {

// Finishes a short piece of worker work inside a real-time limit many fixed frames long, then quits.
class WorkerWithinLimit : public Component {
public:
    bool finished = false;
    bool timedOut = false;

protected:
    void Start() override { Platform::Async::Forget(Work()); }

private:
    Task<> Work() {
        auto slow = [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return 7;
        };
        try {
            // The limit of 160 ms equals ten frames of 16 ms, while the work sleeps for 30 ms of
            // real time. If frames ran on without waiting for the worker, the limit could pass
            // before the answer came.
            const int answer = co_await Platform::Async::Timeout(Platform::Async::RunOnWorker(slow), 160,
                                                                 Platform::Async::DelayType::Realtime);
            finished = answer == 7;
        } catch (const Platform::Async::TimeoutException&) {
            timedOut = true;
        }
        // Reached after success and after a timeout alike, so the loop ends either way.
        Application::Quit(0);
    }
};

}  // namespace

TEST_F(FrameOrderTest, AFixedStepRunGivesWorkersTheirTimeBeforeTheClockMovesOn) {
    NextOptions().fixedDeltaMs = 16;
    // A backstop: the loop still ends if the component does not get to ask for it.
    NextOptions().maxFrames = 1000;
    RestartApplication();
    auto& worker = GameObject::Create("Worker")->AddComponent<WorkerWithinLimit>();
    EXPECT_EQ(App().Run(), 0);
    EXPECT_TRUE(worker.finished);
    EXPECT_FALSE(worker.timedOut);
}
