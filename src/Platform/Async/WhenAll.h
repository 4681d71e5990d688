#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "Platform/Async/Task.h"

namespace Platform::Async {

namespace detail {
// Completes when every state has; then fails with the first failure in list order, else is canceled when
// any was, else succeeds.
Task<> WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states);
}  // namespace detail

// Waits for all tasks to end, also after one has failed, then rethrows the first failure in list order.
Task<> WhenAll(const std::vector<Task<>>& tasks);

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(task.State());
    }
    co_await detail::WhenAllStates(std::move(states));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

template <class... Ts>
Task<> WhenAll(const Task<Ts>&... tasks) {
    return detail::WhenAllStates({tasks.State()...});
}

}  // namespace Platform::Async
