#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Platform/Async/TaskStatus.h"
#include "Platform/Async/detail/TaskState.h"

namespace Platform::Async {

template <class T = void>
class Task;

namespace detail {

template <class T>
class TaskPromise;

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    bool await_ready() const {
        if (!state_) {
            throw std::logic_error("co_await of an empty Task");
        }
        return state_->IsCompleted();
    }
    void await_suspend(std::coroutine_handle<> handle) { state_->Await(handle); }
    T await_resume() { return state_->GetResult(); }

private:
    std::shared_ptr<TaskState<T>> state_;
};

// The coroutine frame frees itself at its end, then publishes the outcome, so awaiters resumed by it never
// run on top of a finished frame.
template <class Promise>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        auto producer = std::move(handle.promise().producer_);
        handle.destroy();
        producer.State()->Publish();
    }
    void await_resume() const noexcept {}
};

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : producer_(std::make_shared<TaskState<T>>()) {}

    // Hot: the body runs in the caller until its first real wait.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { producer_.State()->StoreException(std::current_exception()); }

protected:
    template <class Promise>
    friend struct FinalAwaiter;

    ProducerRef<T> producer_;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    Task<T> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_value(T value) { this->producer_.State()->StoreValue(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    Task<void> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
};

std::exception_ptr MakeCanceledException();

}  // namespace detail

// An awaitable operation with a shared outcome: a result (or none for Task<>), an exception, or a
// cancellation. A Task is a cheap copyable handle; any number of coroutines may await it, before or
// after it completes. Coroutines returning Task run at once up to their first wait. Dropping every
// handle never stops a running coroutine. Main thread only.
//
// Compiler caveat (GCC 12): a lambda with by-value captures created inside a co_await expression, as in
// `co_await op.Run([item] {...})`, is destroyed twice. Bind such a lambda to a local first and await
// after; lambdas capturing only by reference are unaffected.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // An empty handle: IsValid() is false and awaiting it throws std::logic_error.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(state_); }
    [[nodiscard]] TaskStatus Status() const { return Checked().Status(); }
    [[nodiscard]] bool IsCompleted() const { return Checked().IsCompleted(); }
    [[nodiscard]] bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    [[nodiscard]] bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    [[nodiscard]] bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The result; rethrows the failure (OperationCanceledException when canceled); std::logic_error while
    // pending.
    T Result() const { return Checked().GetResult(); }
    // The failure or cancellation, null on success or while pending.
    [[nodiscard]] std::exception_ptr Exception() const { return Checked().Exception(); }

    // Runs `callback` when the task completes (at once if it has). Never runs if nothing can complete the
    // task any more.
    void OnCompleted(std::function<void()> callback) const { Checked().OnCompleted(std::move(callback)); }

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    template <class U = T>
    requires std::is_void_v<U>
    static Task CompletedTask() {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->TrySetResult();
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr exception) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetException(std::move(exception));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(state_); }

    [[nodiscard]] const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }

    friend bool operator==(const Task& a, const Task& b) { return a.state_ == b.state_; }

private:
    // A handle: constness is about which task it names, not about the shared outcome.
    detail::TaskState<T>& Checked() const {
        if (!state_) {
            throw std::logic_error("use of an empty Task");
        }
        return *state_;
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->producer_.State());
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(this->producer_.State());
}

}  // namespace detail

}  // namespace Platform::Async
