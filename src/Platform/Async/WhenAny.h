#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/Task.h"

namespace Platform::Async {

namespace detail {
Task<int> WhenAnyStates(std::vector<std::shared_ptr<TaskStateBase>> states);
}  // namespace detail

// Completes with the index of the first task to end (the lowest index among those already ended). When
// that task failed or was canceled, the result fails the same way. The other tasks go on.
// An empty list is a programming error (std::invalid_argument).
template <class T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(task.State());
    }
    return detail::WhenAnyStates(std::move(states));
}

template <class... Ts>
Task<int> WhenAny(const Task<Ts>&... tasks) {
    return detail::WhenAnyStates({tasks.State()...});
}

}  // namespace Platform::Async
