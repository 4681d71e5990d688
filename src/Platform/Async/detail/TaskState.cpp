/*
 * Takes a task from pending to one final outcome and wakes whoever waits on it. Suspended
 * coroutines and callbacks share one list, which Finish runs in registration order after setting
 * the status. If the last producer goes while the task is pending, Abandon destroys the suspended
 * coroutines and drops the callbacks instead. Cancellation is stored as an exception like any
 * failure and told apart by its type.
 */
#include "Platform/Async/detail/TaskState.h"

#include <stdexcept>

#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"

namespace Platform::Async::detail {

void TaskStateBase::Await(std::coroutine_handle<> handle) {
    if (abandoned_) {
        // Nothing can complete this task any more: the waiter would hang forever, so end its frame now.
        handle.destroy();
        return;
    }
    continuations_.push_back(Continuation{handle, {}});
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    if (!callback) {
        throw std::invalid_argument("Task::OnCompleted: empty callback");
    }
    if (IsCompleted()) {
        try {
            callback();
        } catch (...) {
            ReportUnobservedException(std::current_exception());
        }
        return;
    }
    if (abandoned_) {
        return;
    }
    continuations_.push_back(Continuation{{}, std::move(callback)});
}

void TaskStateBase::ReleaseProducer() noexcept {
    // A coroutine's final step publishes before it lets its reference go, so the count reaching
    // zero there finds the status already set and abandons nothing.
    if (--producers_ == 0 && status_ == TaskStatus::Pending) {
        Abandon();
    }
}

bool TaskStateBase::TrySucceed() {
    if (IsCompleted()) {
        return false;
    }
    Finish(TaskStatus::Succeeded);
    return true;
}

bool TaskStateBase::TrySetException(std::exception_ptr exception) {
    if (IsCompleted()) {
        return false;
    }
    if (!exception) {
        throw std::invalid_argument("TrySetException: null exception");
    }
    const TaskStatus status = IsCancellation(exception) ? TaskStatus::Canceled : TaskStatus::Faulted;
    // Stored before Finish, since the waiters it resumes read the exception straight away.
    exception_ = std::move(exception);
    Finish(status);
    return true;
}

bool TaskStateBase::TrySetCanceled() {
    if (IsCompleted()) {
        return false;
    }
    exception_ = MakeCanceledException();
    Finish(TaskStatus::Canceled);
    return true;
}

void TaskStateBase::Publish() noexcept {
    if (IsCompleted()) {
        return;
    }
    if (!exception_) {
        Finish(TaskStatus::Succeeded);
    } else {
        Finish(IsCancellation(exception_) ? TaskStatus::Canceled : TaskStatus::Faulted);
    }
}

void TaskStateBase::RethrowIfFailed() const {
    if (status_ == TaskStatus::Pending) {
        throw std::logic_error("Task result read before the task completed");
    }
    // Canceled tasks carry an exception as well, so this one test covers both kinds of failure.
    if (exception_) {
        std::rethrow_exception(exception_);
    }
}

void TaskStateBase::Finish(TaskStatus status) noexcept {
    // Set before any waiter runs: a resumed coroutine reads the result at once, which throws while
    // the status is Pending.
    status_ = status;
    // Taken out first: a waiter resumed below may await this (now completed) task again or free it.
    std::vector<Continuation> continuations = std::move(continuations_);
    continuations_.clear();
    for (auto& continuation : continuations) {
        if (continuation.handle) {
            continuation.handle.resume();
        } else {
            try {
                continuation.callback();
            } catch (...) {
                ReportUnobservedException(std::current_exception());
            }
        }
    }
}

void TaskStateBase::Abandon() noexcept {
    // Set first, so that a wait registered while the frames below are being destroyed is refused,
    // not added to the list.
    abandoned_ = true;
    std::vector<Continuation> continuations = std::move(continuations_);
    continuations_.clear();
    for (auto& continuation : continuations) {
        if (continuation.handle) {
            // Destroying a frame also releases the producer reference in its promise. If B awaits
            // this task and C awaits B, B's task is abandoned in turn and C's frame is destroyed
            // too.
            continuation.handle.destroy();
        }
    }
}

bool IsCancellation(const std::exception_ptr& exception) noexcept {
    if (!exception) {
        return false;
    }
    // An exception_ptr does not expose its type, so it is rethrown and caught here; types derived
    // from OperationCanceledException count as cancellation too.
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::exception_ptr MakeCanceledException() {
    return std::make_exception_ptr(OperationCanceledException());
}

}  // namespace Platform::Async::detail
