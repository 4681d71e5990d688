#pragma once

#include <functional>
#include <memory>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/Subscription.h"

namespace Platform::Async {

namespace detail {
class CancellationState;
}

class CancellationTokenSource;

// A read-only view of a CancellationTokenSource. The default token (None) is never canceled.
// Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    [[nodiscard]] bool IsCancellationRequested() const;
    [[nodiscard]] bool CanBeCanceled() const { return static_cast<bool>(state_); }

    // Runs `callback` when the token is canceled, at once if it already is. Disposing the returned
    // registration removes the callback. Callbacks run in registration order.
    [[nodiscard]] Subscription Register(std::function<void()> callback) const;

    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
        return a.state_ == b.state_;
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace Platform::Async

#include "Platform/Async/CancellationTokenSource.h"
