#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/DownloadStatus.h"
#include "Platform/Assets/OperationStatus.h"
#include "Platform/Assets/detail/OperationState.h"
#include "Platform/Async/Task.h"

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Assets {

namespace detail {

template <class R>
struct ResultReader;

template <>
struct ResultReader<void> {};

template <class T>
struct ResultReader<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const OperationState& state) {
        return state.results.empty() ? nullptr : std::static_pointer_cast<T>(state.results.front());
    }
};

template <>
struct ResultReader<Engine::GameObject*> {
    static Engine::GameObject* Read(const OperationState& state) {
        return state.objects.empty() ? nullptr : state.objects.front();
    }
};

template <class T>
struct ResultReader<std::vector<std::shared_ptr<T>>> {
    static std::vector<std::shared_ptr<T>> Read(const OperationState& state) {
        std::vector<std::shared_ptr<T>> list;
        list.reserve(state.results.size());
        for (const auto& result : state.results) {
            list.push_back(std::static_pointer_cast<T>(result));
        }
        return list;
    }
};

template <>
struct ResultReader<std::vector<Engine::GameObject*>> {
    static std::vector<Engine::GameObject*> Read(const OperationState& state) { return state.objects; }
};

}  // namespace detail

// A handle to an asset operation (initialise, download, load, instantiate). Copies name the same
// operation. It is done once its status is Succeeded or Failed; a failed one holds its exception and
// gives an empty result. Awaiting it never throws: it gives the result, and Status() tells what happened.
// Every load and instantiate handle is given back with AssetLoader::Release (or ReleaseInstance) when the
// asset is no longer needed. Main thread only.
template <class TResult>
class OperationHandle {
public:
    OperationHandle() = default;
    explicit OperationHandle(std::shared_ptr<detail::OperationState> state) : state_(std::move(state)) {}

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(state_); }
    [[nodiscard]] bool IsDone() const { return state_ && state_->done; }
    [[nodiscard]] OperationStatus Status() const { return state_ ? state_->status : OperationStatus::None; }
    [[nodiscard]] std::exception_ptr OperationException() const {
        return state_ ? state_->exception : nullptr;
    }
    // The failure's message; empty unless failed.
    [[nodiscard]] std::string Error() const { return state_ ? state_->error : std::string(); }
    [[nodiscard]] float PercentComplete() const { return state_ ? state_->percent : 0.0F; }
    [[nodiscard]] DownloadStatus GetDownloadStatus() const {
        return state_ ? state_->download : DownloadStatus{};
    }
    [[nodiscard]] bool IsReleased() const { return state_ && state_->released; }

    template <class R = TResult>
    requires(!std::is_void_v<R>) [[nodiscard]] R Result() const {
        return state_ ? detail::ResultReader<R>::Read(*state_) : R{};
    }

    // Finishes the operation now, on this frame (downloads and file reads included), and gives its result.
    template <class R = TResult>
    R WaitForCompletion() const {
        Finish();
        if constexpr (!std::is_void_v<R>) {
            return Result();
        }
    }

    // Completes when the operation is done; never fails.
    [[nodiscard]] Async::Task<> Task() const {
        return state_ ? state_->completion.GetTask() : Async::Task<>::CompletedTask();
    }

    // Runs `callback` when done (at once if it is).
    void Completed(std::function<void(const OperationHandle&)> callback) const {
        if (!state_) {
            return;
        }
        if (state_->done) {
            callback(*this);
            return;
        }
        state_->completedCallbacks.push_back(
            [handle = *this, callback = std::move(callback)] { callback(handle); });
    }

    struct Awaiter {
        std::shared_ptr<detail::OperationState> state;
        Async::detail::TaskAwaiter<void> inner;
        bool await_ready() const { return inner.await_ready(); }
        void await_suspend(std::coroutine_handle<> handle) { inner.await_suspend(handle); }
        TResult await_resume() {
            inner.await_resume();
            if constexpr (!std::is_void_v<TResult>) {
                return detail::ResultReader<TResult>::Read(*state);
            }
        }
    };
    Awaiter operator co_await() const {
        const Async::Task<> done = Task();
        return Awaiter{state_ ? state_ : std::make_shared<detail::OperationState>(),
                       done.operator co_await()};
    }

    [[nodiscard]] const std::shared_ptr<detail::OperationState>& State() const { return state_; }
    friend bool operator==(const OperationHandle& a, const OperationHandle& b) {
        return a.state_ == b.state_;
    }

private:
    void Finish() const {
        if (state_ && !state_->done && state_->finishNow) {
            auto finish = std::move(state_->finishNow);
            state_->finishNow = nullptr;
            finish();
        }
    }

    std::shared_ptr<detail::OperationState> state_;
};

}  // namespace Platform::Assets
