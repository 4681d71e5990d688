/*
 * Combines several tasks into one by hanging a callback on each input's state and completing a
 * shared completion source from those callbacks. Waiting for all counts the callbacks down and
 * then picks the outcome in one pass over the list, while waiting for the first lets the earliest
 * callback decide. The callbacks own the shared wait block, so it lives as long as a pending input
 * can still call back.
 */
#include "Platform/Async/WhenAll.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAny.h"

namespace Platform::Async {

namespace detail {

namespace {

void CheckStates(const std::vector<std::shared_ptr<TaskStateBase>>& states, const char* what) {
    for (const auto& state : states) {
        if (!state) {
            throw std::invalid_argument(std::string(what) + ": empty Task");
        }
    }
}

struct AllWait {
    TaskCompletionSource<> source;
    std::vector<std::shared_ptr<TaskStateBase>> states;
    std::size_t remaining = 0;

    // A fault outranks a cancellation wherever it stands: Canceled, Faulted A, Faulted B ends with
    // A's exception.
    void Finish() const {
        bool canceled = false;
        for (const auto& state : states) {
            if (state->Status() == TaskStatus::Faulted) {
                source.TrySetException(state->Exception());
                return;
            }
            canceled = canceled || state->Status() == TaskStatus::Canceled;
        }
        if (canceled) {
            source.TrySetCanceled();
        } else {
            source.TrySetResult();
        }
    }
};

struct AnyWait {
    TaskCompletionSource<int> source;
};

}  // namespace

Task<> WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states) {
    CheckStates(states, "WhenAll");
    auto wait = std::make_shared<AllWait>();
    wait->states = std::move(states);
    // The full count is set before any callback is registered, because an input that has already
    // ended calls back inside the loop. With three inputs, two of them done, the loop leaves 1.
    wait->remaining = wait->states.size();
    Task<> task = wait->source.GetTask();
    if (wait->remaining == 0) {
        wait->source.TrySetResult();
        return task;
    }
    for (const auto& state : wait->states) {
        // An abandoned input drops its callback, so the count never reaches zero. Once the other
        // inputs have ended, the last reference to the wait goes and the combined task is
        // abandoned too.
        state->OnCompleted([wait] {
            if (--wait->remaining == 0) {
                wait->Finish();
            }
        });
    }
    return task;
}

Task<int> WhenAnyStates(std::vector<std::shared_ptr<TaskStateBase>> states) {
    if (states.empty()) {
        throw std::invalid_argument("WhenAny: no tasks");
    }
    CheckStates(states, "WhenAny");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto& state = states[i];
        if (state->IsCompleted()) {
            if (state->Status() == TaskStatus::Succeeded) {
                return Task<int>::FromResult(static_cast<int>(i));
            }
            return Task<int>::FromException(state->Exception());
        }
    }
    auto wait = std::make_shared<AnyWait>();
    Task<int> task = wait->source.GetTask();
    for (std::size_t i = 0; i < states.size(); ++i) {
        // A raw pointer is enough, as the callback is stored in the state it points to; a
        // shared_ptr would make a pending state own itself.
        TaskStateBase* state = states[i].get();
        // Only the winner's callback needs the source; the losers' callbacks find it completed.
        state->OnCompleted([wait, state, index = static_cast<int>(i)] {
            if (state->Status() == TaskStatus::Succeeded) {
                wait->source.TrySetResult(index);
            } else {
                wait->source.TrySetException(state->Exception());
            }
        });
    }
    return task;
}

}  // namespace detail

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(task.State());
    }
    return detail::WhenAllStates(std::move(states));
}

}  // namespace Platform::Async
