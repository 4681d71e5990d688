#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Common/Caching/ICacheValidator.h"
#include "Common/Logging/TWDebug.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Tarnwick::Common {

// An awaited call started once and shared: any number of callers await the same call while it is in
// flight, and its outcome (result, failure or cancellation) is kept afterwards. The call never restarts;
// the owner replaces the entry when IsValid says so.
template <class TResult>
class CachedTask {
public:
    // `task` has already been started by the caller; it is awaited here once.
    CachedTask(Platform::Async::Task<TResult> task, std::shared_ptr<const ICacheValidator> validator)
        : validator_(std::move(validator)) {
        if (!validator_) {
            throw std::invalid_argument("CachedTask needs a validator");
        }
        if (!task.IsValid()) {
            throw std::invalid_argument("CachedTask needs a started task");
        }
        // Not awaited: the runner settles the completion source and cannot fail.
        (void)Run(std::move(task), tcs_);
    }

    // Completes with the call's outcome.
    [[nodiscard]] Platform::Async::Task<TResult> Task() const { return tcs_.GetTask(); }
    [[nodiscard]] const std::shared_ptr<const ICacheValidator>& Validator() const { return validator_; }
    [[nodiscard]] bool IsValid() const { return validator_->IsValid(); }

    // The call's outcome. `ct` does not cut the wait short: a caller whose token is cancelled gets an
    // OperationCanceledException once the call has completed. A stale entry warns and still answers.
    [[nodiscard]] Platform::Async::Task<TResult> GetResultAsync(
        Platform::Async::CancellationToken ct = Platform::Async::CancellationToken::None()) const {
        if (!IsValid()) {
            TWDebug::LogWarning("Attempting to get cached task result of invalid cached task.");
        }
        // The wait holds the task, not this entry, so the owner may replace the entry meanwhile.
        return AwaitResult(tcs_.GetTask(), std::move(ct));
    }

private:
    static Platform::Async::Task<> Run(Platform::Async::Task<TResult> task,
                                       Platform::Async::TaskCompletionSource<TResult> tcs) {
        try {
            if constexpr (std::is_void_v<TResult>) {
                co_await task;
                tcs.TrySetResult();
            } else {
                tcs.TrySetResult(co_await task);
            }
        } catch (const Platform::Async::OperationCanceledException&) {
            tcs.TrySetCanceled();
        } catch (...) {
            tcs.TrySetException(std::current_exception());
        }
    }

    static Platform::Async::Task<TResult> AwaitResult(Platform::Async::Task<TResult> task,
                                                      Platform::Async::CancellationToken ct) {
        if constexpr (std::is_void_v<TResult>) {
            co_await task;
            ct.ThrowIfCancellationRequested();
        } else {
            TResult result = co_await task;
            ct.ThrowIfCancellationRequested();
            co_return result;
        }
    }

    Platform::Async::TaskCompletionSource<TResult> tcs_;
    std::shared_ptr<const ICacheValidator> validator_;
};

}  // namespace Tarnwick::Common
