#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Async/TaskStatus.h"

namespace Platform::Async::detail {

// The shared outcome of one task. Consumers (Task handles, awaiters) hold it by shared_ptr; producers
// (completion sources, the running coroutine, scheduler entries) also count themselves in. When the last
// producer goes away before an outcome is set, nothing can ever complete the task: it is abandoned and the
// coroutines suspended on it are destroyed without being resumed, so their frames do not leak.
// Main thread only.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() = default;

    [[nodiscard]] TaskStatus Status() const { return status_; }
    [[nodiscard]] bool IsCompleted() const { return status_ != TaskStatus::Pending; }
    [[nodiscard]] bool IsAbandoned() const { return abandoned_; }
    [[nodiscard]] const std::exception_ptr& Exception() const { return exception_; }

    // Suspends `handle` until the outcome is set; resumed in registration order.
    void Await(std::coroutine_handle<> handle);
    // Runs `callback` once the outcome is set (at once when it already is). Dropped if abandoned.
    void OnCompleted(std::function<void()> callback);

    void AcquireProducer() noexcept { ++producers_; }
    void ReleaseProducer() noexcept;

    bool TrySetException(std::exception_ptr exception);
    bool TrySetCanceled();
    // Keeps an exception for Publish (the coroutine's unhandled exception).
    void StoreException(std::exception_ptr exception) noexcept { exception_ = std::move(exception); }
    // Sets the outcome from what was stored: the stored exception, else success.
    void Publish() noexcept;

    // Throws the stored exception; std::logic_error while pending.
    void RethrowIfFailed() const;

protected:
    bool TrySucceed();

private:
    struct Continuation {
        std::coroutine_handle<> handle;
        std::function<void()> callback;
    };

    void Finish(TaskStatus status) noexcept;
    void Abandon() noexcept;

    std::vector<Continuation> continuations_;
    std::exception_ptr exception_;
    int producers_ = 0;
    TaskStatus status_ = TaskStatus::Pending;
    bool abandoned_ = false;
};

bool IsCancellation(const std::exception_ptr& exception) noexcept;

template <class T>
class TaskState final : public TaskStateBase {
public:
    template <class U>
    void StoreValue(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    template <class U>
    bool TrySetResult(U&& value) {
        if (IsCompleted()) {
            return false;
        }
        value_.emplace(std::forward<U>(value));
        return TrySucceed();
    }
    [[nodiscard]] T GetResult() const {
        RethrowIfFailed();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() { return TrySucceed(); }
    void GetResult() const { RethrowIfFailed(); }
};

// A counted producer reference: while one exists the task can still complete.
template <class T>
class ProducerRef {
public:
    ProducerRef() = default;
    explicit ProducerRef(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {
        if (state_) {
            state_->AcquireProducer();
        }
    }
    ProducerRef(const ProducerRef& other) : state_(other.state_) {
        if (state_) {
            state_->AcquireProducer();
        }
    }
    ProducerRef(ProducerRef&& other) noexcept : state_(std::move(other.state_)) {}
    ProducerRef& operator=(ProducerRef other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~ProducerRef() {
        if (state_) {
            state_->ReleaseProducer();
        }
    }

    [[nodiscard]] const std::shared_ptr<TaskState<T>>& State() const { return state_; }

private:
    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace Platform::Async::detail
