#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <string>

#include "Platform/Async/Forget.h"
#include "Platform/Async/Worker.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;
using Platform::Async::RunOnWorker;
using Platform::Async::Task;

class QuitWorkTest : public Platform::Testing::EngineFixture {};

// A round trip as an upload makes one: the request on a worker, then, on the main thread, a second call
// with what the first answered, and what that answers stored.
Task<> UploadThenAcknowledge(std::shared_future<void> answer) {
    const Task<std::string> request = RunOnWorker([answer] {
        answer.wait();
        return std::string("v2");
    });
    const std::string version = co_await request;
    const Task<std::string> acknowledgement = RunOnWorker([version] { return version + "-acknowledged"; });
    PlayerPrefs::SetString("save.version", co_await acknowledgement);
}

// A quit asked by the game (a window close asks the same way) or by a termination signal.
class QuitCauseTest : public QuitWorkTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitCauseTest, AQuitTakesTheResultsOfWorkInFlightAndWhatTheyStartBeforeItEnds) {
    NextOptions().handleSignals = true;
    RestartApplication();
    std::promise<void> answer;
    const Task<> upload = UploadThenAcknowledge(answer.get_future().share());
    Platform::Async::Forget(upload);
    // The quit's own handlers start the work, so it begins after the last frame.
    auto onQuit = ApplicationEvents::Quitting().Subscribe([&answer] { answer.set_value(); });

    if (GetParam() == 0) {
        Application::Quit();
    } else {
        std::raise(GetParam());
    }
    EXPECT_FALSE(RunFrame());

    EXPECT_TRUE(upload.IsCompletedSuccessfully());
    RestartApplication();
    EXPECT_EQ(PlayerPrefs::GetString("save.version"), "v2-acknowledged") << "flushed with the quit";
    EXPECT_EQ(Logs().Count(LogType::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Causes, QuitCauseTest, ::testing::Values(0, SIGTERM, SIGINT));

TEST_F(QuitWorkTest, AJobStuckBeyondTheBoundIsLeftBehindWithOneWarning) {
    NextOptions().quitWorkWaitMs = 50;
    RestartApplication();
    std::promise<void> release;
    const Task<int> stuck = RunOnWorker([answer = release.get_future().share()] {
        answer.wait();
        return 1;
    });

    Application::Quit();
    EXPECT_FALSE(RunFrame());

    EXPECT_FALSE(stuck.IsCompleted());
    EXPECT_EQ(Logs().Count(LogType::Warning, "did not end within 50 ms"), 1);
    release.set_value();
    while (Platform::Async::PendingWorkerJobs() > 0) {
        Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(5));
    }
}

TEST_F(QuitWorkTest, AQuitWithNothingOnTheWorkersSaysNothing) {
    Application::Quit();
    EXPECT_FALSE(RunFrame());
    EXPECT_EQ(Logs().Count(LogType::Log, "Quit: waiting"), 0);
    EXPECT_EQ(Logs().Count(LogType::Warning), 0);
}

}  // namespace
