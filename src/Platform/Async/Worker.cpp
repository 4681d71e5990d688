#include "Platform/Async/Worker.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Async {

namespace {

class WorkerPool {
public:
    static WorkerPool& Instance() {
        static WorkerPool pool;
        return pool;
    }

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_) {
            thread.join();
        }
    }

    void Enqueue(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            if (threads_.empty()) {
                const unsigned cores = std::thread::hardware_concurrency();
                const unsigned count = std::clamp(cores / 2, 2u, 4u);
                for (unsigned i = 0; i < count; ++i) {
                    threads_.emplace_back([this] { Work(); });
                }
            }
            ++pending_;
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    std::size_t Pending() const { return pending_.load(); }

private:
    WorkerPool() = default;

    void Work() {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // At exit the queued jobs are dropped, not run: nobody is left to take their results.
                if (stopping_) {
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
            job = nullptr;
            --pending_;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::atomic<std::size_t> pending_{0};
    bool stopping_ = false;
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
