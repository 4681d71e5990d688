#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Platform::Async {

namespace detail {
// Runs `job` on one of a few worker threads, started on first use.
void EnqueueWorkerJob(std::function<void()> job);

template <class R>
struct WorkerOutcome {
    std::optional<R> value;
};
template <>
struct WorkerOutcome<void> {};

// Everything a worker job owns. It is created on the main thread and handed back to it whole through
// Scheduler::Post, so the task's producer count is only ever touched on the main thread.
template <class F, class R>
struct WorkerSlot {
    WorkerSlot(F fn, TaskCompletionSource<R> source) : fn(std::move(fn)), source(std::move(source)) {}
    std::optional<F> fn;
    TaskCompletionSource<R> source;
    WorkerOutcome<R> outcome;
    std::exception_ptr exception;
};
}  // namespace detail

// Runs blocking work (HTTP, the server, large files) off the main thread. `fn` runs on a worker; its
// result or exception completes the returned task on the main thread at the next frame. This is the only
// place threads appear: `fn` must not touch main-thread objects.
template <class F>
auto RunOnWorker(F fn) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    TaskCompletionSource<R> source;
    Task<R> task = source.GetTask();
    auto slot = std::make_shared<detail::WorkerSlot<F, R>>(std::move(fn), std::move(source));
    detail::EnqueueWorkerJob([slot = std::move(slot)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                (*slot->fn)();
            } else {
                slot->outcome.value.emplace((*slot->fn)());
            }
        } catch (...) {
            slot->exception = std::current_exception();
        }
        // The slot moves into the posted work: this thread keeps no reference to it.
        Scheduler::Main().Post([slot = std::move(slot)] {
            slot->fn.reset();
            if (slot->exception) {
                slot->source.TrySetException(slot->exception);
            } else if constexpr (std::is_void_v<R>) {
                slot->source.TrySetResult();
            } else {
                slot->source.TrySetResult(std::move(*slot->outcome.value));
            }
        });
    });
    return task;
}

// Jobs queued or running on the workers; their results may not have been posted yet.
std::size_t PendingWorkerJobs();

}  // namespace Platform::Async
