#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Core/Subscription.h"

namespace Platform {

// A list of callbacks. Subscribing returns a Subscription that removes the callback when disposed.
// Handlers may subscribe and unsubscribe (themselves or others) while the event is delivered: a handler
// removed mid-delivery is not called afterwards, and one added mid-delivery first runs at the next Invoke.
// Main thread only. A handler that throws stops the delivery and the exception reaches the caller.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Clear();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!handler) {
            throw std::invalid_argument("Event::Subscribe: empty handler");
        }
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        const uint64_t id = ++state_->nextId;
        state_->entries.push_back(Entry{id, std::make_shared<Handler>(std::move(handler))});
        ++state_->active;
        return Subscription([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) {
                state->Remove(id);
            }
        });
    }

    void Invoke(Args... args) const {
        if (!state_ || state_->active == 0) {
            return;
        }
        // Keep the state alive even if a handler destroys the event's owner.
        const std::shared_ptr<State> state = state_;
        const std::size_t count = state->entries.size();
        DeliveryScope scope(*state);
        for (std::size_t i = 0; i < count; ++i) {
            // Copy the handler: it may unsubscribe itself while running.
            std::shared_ptr<Handler> handler = state->entries[i].handler;
            if (handler) {
                (*handler)(args...);
            }
        }
    }

    [[nodiscard]] std::size_t Count() const { return state_ ? state_->active : 0; }

    // Removes every handler; their subscriptions become no-ops.
    void Clear() {
        if (state_) {
            state_->RemoveAll();
        }
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;  // null once removed
    };

    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        std::size_t active = 0;
        int delivering = 0;

        void Remove(uint64_t id) {
            for (auto& entry : entries) {
                if (entry.id == id && entry.handler) {
                    entry.handler.reset();
                    --active;
                    break;
                }
            }
            Compact();
        }
        void RemoveAll() {
            for (auto& entry : entries) {
                entry.handler.reset();
            }
            active = 0;
            Compact();
        }
        // Entries are only erased outside a delivery, so indexes stay valid while one runs.
        void Compact() {
            if (delivering == 0 && active != entries.size()) {
                std::erase_if(entries, [](const Entry& entry) { return !entry.handler; });
            }
        }
    };

    struct DeliveryScope {
        explicit DeliveryScope(State& state) : state_(state) { ++state_.delivering; }
        ~DeliveryScope() {
            --state_.delivering;
            state_.Compact();
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;
        State& state_;
    };

    std::shared_ptr<State> state_;
};

}  // namespace Platform
