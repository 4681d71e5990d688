#pragma once

#include <exception>
#include <functional>

#include "Platform/Async/Task.h"
#include "Platform/Core/SourceLocation.h"

namespace Platform::Async {

// Where a failure nobody awaits came from: the place a task was forgotten. Empty (line 0) for posted
// work and scheduler ticks.
struct UnobservedOrigin {
    const char* file = "";
    const char* function = "";
    unsigned line = 0;

    [[nodiscard]] bool IsKnown() const { return line != 0; }
    static UnobservedOrigin From(const Platform::SourceLocation& location) {
        return {location.file_name(), location.function_name(), location.line()};
    }
};

// One process-wide handler for failures nobody awaits: forgotten tasks, posted work and scheduler ticks
// that throw. The default writes the error to stderr. Passing an empty function restores the default.
// Cancellations are an ordinary end of a flow and never reach it. Called on the main thread.
void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler);
// The same handler slot, for handlers that also want the failure's origin.
void SetUnobservedExceptionHandlerWithOrigin(
    std::function<void(std::exception_ptr, const UnobservedOrigin&)> handler);
void ReportUnobservedException(std::exception_ptr exception, const UnobservedOrigin& origin = {}) noexcept;

// Lets a task run on without an awaiter. If it fails, its exception goes to the unobserved-exception
// handler once, with the place of this call; a cancellation is not reported.
template <class T>
void Forget(const Task<T>& task, Platform::SourceLocation where = Platform::SourceLocation::current()) {
    if (!task.IsValid()) {
        return;
    }
    const detail::TaskStateBase* state = task.State().get();
    task.OnCompleted([state, origin = UnobservedOrigin::From(where)] {
        if (state->Status() == TaskStatus::Faulted) {
            ReportUnobservedException(state->Exception(), origin);
        }
    });
}

}  // namespace Platform::Async
