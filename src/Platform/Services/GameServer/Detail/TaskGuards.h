/*
 * Adapts tasks for callers: one helper converts a task's value, the other lets a caller stop
 * waiting before the task ends. Both hand back a new task and leave the work behind the old one
 * running.
 */
#pragma once

#include <memory>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"

namespace Platform::Services::GameServer::Detail {

// Both parameters are taken by value so that the coroutine frame owns them while it is suspended.
// `map` is not called when the await throws.
template <class T, class U, class F>
Async::Task<T> Map(Async::Task<U> task, F map) {
    co_return map(co_await task);
}

// The task's outcome, or a cancellation as soon as `ct` asks for one (the task itself runs on).
template <class T>
Async::Task<T> WithCancellation(Async::Task<T> task, const Async::CancellationToken& ct) {
    if (!ct.CanBeCanceled() || task.IsCompleted()) {
        return ct.IsCancellationRequested() ? Async::Task<T>::FromCanceled() : task;
    }
    Async::TaskCompletionSource<T> result;
    auto registration = std::make_shared<Subscription>(ct.Register([result] { result.TrySetCanceled(); }));
    // This callback and the token's race to settle `result`, so both use the Try forms and the
    // first one wins.
    task.OnCompleted([result, task, registration] {
        registration->Dispose();
        if (task.IsCompletedSuccessfully()) {
            if constexpr (std::is_void_v<T>) {
                result.TrySetResult();
            } else {
                result.TrySetResult(task.Result());
            }
        } else if (task.IsCanceled()) {
            result.TrySetCanceled();
        } else {
            result.TrySetException(task.Exception());
        }
    });
    return result.GetTask();
}

}  // namespace Platform::Services::GameServer::Detail
