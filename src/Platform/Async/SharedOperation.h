#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Platform/Async/Task.h"

namespace Platform::Async {

// One operation in flight for many callers: Run starts the operation only when none is running, and
// otherwise hands out the task of the one in flight. Once it ends, the next Run starts a new one.
// Main thread only.
template <class T = void>
class SharedOperation {
public:
    SharedOperation() : state_(std::make_shared<State>()) {}
    SharedOperation(const SharedOperation&) = delete;
    SharedOperation& operator=(const SharedOperation&) = delete;

    Task<T> Run(const std::function<Task<T>()>& start) {
        if (IsRunning()) {
            return state_->current;
        }
        state_->current = Task<T>();
        if (!start) {
            throw std::invalid_argument("SharedOperation::Run: empty operation");
        }
        Task<T> task;
        try {
            task = start();
        } catch (...) {
            return Task<T>::FromException(std::current_exception());
        }
        if (!task.IsValid()) {
            throw std::logic_error("SharedOperation::Run: the operation returned an empty Task");
        }
        if (task.IsCompleted()) {
            return task;
        }
        const uint64_t generation = ++state_->generation;
        state_->current = task;
        // Registered before any caller awaits, so the slot is free when they resume.
        task.OnCompleted([weak = std::weak_ptr<State>(state_), generation] {
            if (const auto state = weak.lock(); state && state->generation == generation) {
                state->current = Task<T>();
            }
        });
        return task;
    }

    // An operation that nothing can complete any more (its producers are gone) no longer counts.
    [[nodiscard]] bool IsRunning() const {
        return state_->current.IsValid() && !state_->current.State()->IsAbandoned();
    }
    // The task in flight; an empty Task when none runs.
    [[nodiscard]] Task<T> Current() const { return state_->current; }

private:
    struct State {
        Task<T> current;
        uint64_t generation = 0;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Platform::Async
