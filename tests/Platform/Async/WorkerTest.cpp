/*
 * Checks the two ways back from a worker thread to the main one: the result of offloaded work and
 * progress reports. Both are queued and delivered only when a frame runs, so each test pumps
 * frames on its own thread before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "Platform/Async/Progress.h"
#include "Platform/Async/Worker.h"
#include "Support/FrameHost.h"

namespace {

using namespace Platform::Async;
using Platform::Testing::FrameHost;

Task<> AwaitOnWorker(std::thread::id& workerThread, std::thread::id& resumedOn, std::string& result) {
    result = co_await RunOnWorker([&workerThread] {
        workerThread = std::this_thread::get_id();
        return std::string("downloaded");
    });
    // Recorded after the wait, this shows which thread continued the coroutine.
    resumedOn = std::this_thread::get_id();
}

TEST(RunOnWorker, RunsOffTheMainThreadAndResultArrivesOnIt) {
    FrameHost host;
    std::thread::id workerThread;
    std::thread::id resumedOn;
    std::string result;
    const Task<> flow = AwaitOnWorker(workerThread, resumedOn, result);
    host.PumpUntilComplete(flow, 100);
    EXPECT_EQ(result, "downloaded");
    EXPECT_NE(workerThread, std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST(RunOnWorker, CompletesOnlyWhenAFrameRuns) {
    FrameHost host;
    const Task<int> task = RunOnWorker([] { return 7; });
    // This waits for the worker to queue its completion without running a frame, so the next check
    // really tests delivery and not a slow worker.
    ASSERT_TRUE(Scheduler::Main().WaitForPosted(std::chrono::seconds(30)));
    EXPECT_FALSE(task.IsCompleted());
    host.RunFrame();
    EXPECT_EQ(task.Result(), 7);
}

TEST(RunOnWorker, AnExceptionFromTheWorkFailsTheTask) {
    FrameHost host;
    const Task<> task = RunOnWorker([] { throw std::runtime_error("disk full"); });
    // Pumping passes the task's own failure on to the caller.
    EXPECT_THROW(host.PumpUntilComplete(task, 100), std::runtime_error);
    EXPECT_TRUE(task.IsFaulted());
}

TEST(Progress, ReportsArriveInOrderAtTheNextFrame) {
    FrameHost host;
    std::vector<float> seen;
    Progress<float> progress([&](const float& value) { seen.push_back(value); });
    IProgress<float>& reporter = progress;
    reporter.Report(0.25f);
    std::thread worker([&] { reporter.Report(0.5f); });
    // Joining before the frame fixes the order of the two reports.
    worker.join();
    EXPECT_TRUE(seen.empty());
    host.RunFrame();
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f}));
}

TEST(Progress, ReportsStillOnTheirWayWhenItIsDestroyedAreDropped) {
    FrameHost host;
    int calls = 0;
    {
        Progress<int> progress([&](const int&) { ++calls; });
        progress.Report(1);
    }
    host.RunFrame();
    // The report was queued before the scope ended, but its receiver is gone by the time the frame
    // runs.
    EXPECT_EQ(calls, 0);
}

}  // namespace
