#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Platform/Async/Task.h"

namespace Platform::Async {

// The producer side of a Task. Copies share one task; the first Try* call decides its outcome and resumes
// every awaiter at once, in the order they awaited. When every copy is gone before an outcome was set,
// the coroutines waiting on the task are destroyed without being resumed.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : producer_(std::make_shared<detail::TaskState<T>>()) {}

    [[nodiscard]] Task<T> GetTask() const { return Task<T>(producer_.State()); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) const {
        // Hold the state: an awaiter resumed here may destroy this source's owner.
        const auto state = producer_.State();
        return state->TrySetResult(std::move(value));
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() const {
        const auto state = producer_.State();
        return state->TrySetResult();
    }
    bool TrySetException(std::exception_ptr exception) const {
        const auto state = producer_.State();
        return state->TrySetException(std::move(exception));
    }
    bool TrySetCanceled() const {
        const auto state = producer_.State();
        return state->TrySetCanceled();
    }

private:
    detail::ProducerRef<T> producer_;
};

}  // namespace Platform::Async
