#pragma once

#include <stdexcept>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Platform::Async {

// Awaits a wait whose cancellation is an ordinary outcome: true when `task` was canceled, false when it
// succeeded. Any other failure is passed on.
template <class T>
Task<bool> SuppressCancellationThrow(const Task<T>& task) {
    if (!task.IsValid()) {
        throw std::invalid_argument("SuppressCancellationThrow: empty Task");
    }
    TaskCompletionSource<bool> result;
    const detail::TaskStateBase* state = task.State().get();
    task.OnCompleted([result, state] {
        switch (state->Status()) {
            case TaskStatus::Succeeded:
                result.TrySetResult(false);
                break;
            case TaskStatus::Canceled:
                result.TrySetResult(true);
                break;
            default:
                result.TrySetException(state->Exception());
                break;
        }
    });
    return result.GetTask();
}

}  // namespace Platform::Async
