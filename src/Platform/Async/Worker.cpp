#include "Platform/Async/Worker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Async {

namespace {

// How long the exit waits for jobs still running before it leaves them behind.
constexpr auto kExitWait = std::chrono::milliseconds(500);

// Shared with the threads, so one left running at exit never touches a destroyed pool.
struct PoolState {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable exited;
    std::deque<std::function<void()>> jobs;
    std::atomic<std::size_t> pending{0};
    std::size_t running = 0;
    bool stopping = false;
};

void Work(const std::shared_ptr<PoolState>& state) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(state->mutex);
            state->wake.wait(lock, [&state] { return state->stopping || !state->jobs.empty(); });
            // At exit the queued jobs are dropped, not run: nobody is left to take their results.
            if (state->stopping) {
                break;
            }
            job = std::move(state->jobs.front());
            state->jobs.pop_front();
        }
        job();
        job = nullptr;
        --state->pending;
    }
    const std::lock_guard lock(state->mutex);
    --state->running;
    state->exited.notify_all();
}

class WorkerPool {
public:
    static WorkerPool& Instance() {
        static WorkerPool pool;
        return pool;
    }

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Joins the threads once their jobs end; a job stuck beyond the wait keeps its thread, which is
    // left to the end of the process instead of holding the exit up.
    ~WorkerPool() {
        bool allEnded = false;
        {
            std::unique_lock lock(state_->mutex);
            state_->stopping = true;
            state_->wake.notify_all();
            allEnded = state_->exited.wait_for(lock, kExitWait, [this] { return state_->running == 0; });
        }
        for (auto& thread : threads_) {
            if (allEnded) {
                thread.join();
            } else {
                thread.detach();
            }
        }
    }

    void Enqueue(std::function<void()> job) {
        {
            std::lock_guard lock(state_->mutex);
            if (threads_.empty()) {
                const unsigned cores = std::thread::hardware_concurrency();
                const unsigned count = std::clamp(cores / 2, 2u, 4u);
                for (unsigned i = 0; i < count; ++i) {
                    ++state_->running;
                    threads_.emplace_back([state = state_] { Work(state); });
                }
            }
            ++state_->pending;
            state_->jobs.push_back(std::move(job));
        }
        state_->wake.notify_one();
    }

    std::size_t Pending() const { return state_->pending.load(); }

private:
    WorkerPool() = default;

    std::shared_ptr<PoolState> state_ = std::make_shared<PoolState>();
    std::vector<std::thread> threads_;
};

}  // namespace

namespace detail {
void EnqueueWorkerJob(std::function<void()> job) {
    WorkerPool::Instance().Enqueue(std::move(job));
}
}  // namespace detail

std::size_t PendingWorkerJobs() {
    return WorkerPool::Instance().Pending();
}

}  // namespace Platform::Async
