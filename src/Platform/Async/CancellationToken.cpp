/*
 * Implements cancellation as one shared state that a source and its tokens point to. Registering
 * stores a callback in an ordered map; canceling drains that map, and disposing without a cancel
 * drops it. A linked source registers a callback on its parents that cancels the child. Callbacks
 * may re-enter, so flags change first and an entry leaves the map before its callback runs.
 */
#include "Platform/Async/CancellationToken.h"

#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform::Async {

namespace detail {

class CancellationState {
public:
    static Subscription Register(const std::shared_ptr<CancellationState>& state,
                                 std::function<void()> callback) {
        if (!callback) {
            throw std::invalid_argument("CancellationToken::Register: empty callback");
        }
        // Tested before disposed: a source canceled and then disposed still runs a late callback
        // at once, while one disposed without a cancel never does.
        if (state->canceled) {
            callback();
            return {};
        }
        if (state->disposed) {
            return {};
        }
        // Ids only grow, so walking the map from its beginning gives registration order.
        const uint64_t id = ++state->nextId;
        state->callbacks.emplace(id, std::move(callback));
        // The weak pointer lets a subscription outlive the state. Erasing an id that Cancel has
        // already taken out does nothing.
        return Subscription([weak = std::weak_ptr<CancellationState>(state), id] {
            if (auto locked = weak.lock()) {
                locked->callbacks.erase(id);
            }
        });
    }

    static void Cancel(const std::shared_ptr<CancellationState>& state) {
        if (state->canceled || state->disposed) {
            return;
        }
        // Set before any callback runs: a nested Cancel returns at once, and a nested Register
        // calls its callback directly instead of adding to the map being drained.
        state->canceled = true;
        // A canceled linked source no longer needs to hear from its parents.
        std::vector<Subscription> parents = std::move(state->parentRegistrations);
        state->parentRegistrations.clear();
        std::exception_ptr first;
        // One at a time: a callback may dispose registrations that have not run yet.
        while (!state->callbacks.empty()) {
            auto it = state->callbacks.begin();
            std::function<void()> callback = std::move(it->second);
            // The iterator is finished with before outside code can change the map. With ids 1, 2
            // and 3, if callback 1 disposes registration 3, only 1 and 2 run.
            state->callbacks.erase(it);
            try {
                callback();
            } catch (...) {
                if (!first) {
                    first = std::current_exception();
                }
            }
        }
        parents.clear();
        if (first) {
            std::rethrow_exception(first);
        }
    }

    void Dispose() {
        if (disposed) {
            return;
        }
        disposed = true;
        auto parents = std::move(parentRegistrations);
        parentRegistrations.clear();
        // A cancellation in progress still reaches every callback registered before it.
        std::map<uint64_t, std::function<void()>> pending;
        if (!canceled) {
            pending.swap(callbacks);
        }
        // `parents` and `pending` are released here; their destructors may re-enter this state.
    }

    bool canceled = false;
    bool disposed = false;
    uint64_t nextId = 0;
    std::map<uint64_t, std::function<void()>> callbacks;
    std::vector<Subscription> parentRegistrations;
};

}  // namespace detail

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) {
        // A token without a source has nowhere to store a callback, but it rejects an empty one
        // just as a real token does.
        if (!callback) {
            throw std::invalid_argument("CancellationToken::Register: empty callback");
        }
        return {};
    }
    return detail::CancellationState::Register(state_, std::move(callback));
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state_(std::move(other.state_)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        // The old state is disposed, not canceled, so callbacks waiting on its tokens are dropped
        // without running.
        Dispose();
        state_ = std::move(other.state_);
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource() {
    Dispose();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource linked;
    for (const CancellationToken& parent : tokens) {
        if (!parent.CanBeCanceled()) {
            continue;
        }
        if (parent.IsCancellationRequested()) {
            // Canceling here also releases the registrations already made on earlier parents, and
            // the remaining parents need no visit.
            linked.Cancel();
            break;
        }
        // The child holds its parent registrations while the parent holds only a weak pointer
        // back, so a long-lived parent does not keep the child's state alive.
        linked.state_->parentRegistrations.push_back(
            parent.Register([weak = std::weak_ptr<detail::CancellationState>(linked.state_)] {
                if (auto child = weak.lock()) {
                    detail::CancellationState::Cancel(child);
                }
            }));
    }
    return linked;
}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

void CancellationTokenSource::Cancel() {
    if (state_) {
        // Hold the state: a callback may destroy this source.
        const auto state = state_;
        detail::CancellationState::Cancel(state);
    }
}

void CancellationTokenSource::Dispose() {
    if (state_) {
        // Keeps the state alive if destroying a dropped callback destroys this source.
        const auto state = state_;
        state->Dispose();
    }
}

bool CancellationTokenSource::IsDisposed() const {
    // A moved-from source has no state and counts as disposed.
    return !state_ || state_->disposed;
}

std::size_t CancellationTokenSource::RegistrationCount() const {
    return state_ ? state_->callbacks.size() : 0;
}

}  // namespace Platform::Async
