#pragma once

#include <exception>
#include <functional>

#include "Platform/Async/Task.h"

namespace Platform::Async {

// One process-wide handler for failures nobody awaits: forgotten tasks, posted work and scheduler ticks
// that throw. The default writes the error to stderr. Passing an empty function restores the default.
// Called on the main thread.
void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler);
void ReportUnobservedException(std::exception_ptr exception) noexcept;

// Lets a task run on without an awaiter. If it fails, its exception goes to the unobserved-exception
// handler once; a cancellation is an ordinary end of a flow and is not reported.
template <class T>
void Forget(const Task<T>& task) {
    if (!task.IsValid()) {
        return;
    }
    const detail::TaskStateBase* state = task.State().get();
    task.OnCompleted([state] {
        if (state->Status() == TaskStatus::Faulted) {
            ReportUnobservedException(state->Exception());
        }
    });
}

}  // namespace Platform::Async
