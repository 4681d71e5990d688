#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"

namespace Platform::Ui {

// The listener list of a control (a button's click, a toggle's change). Listeners added with AddListener
// stay until removed by id or by RemoveAllListeners; Subscribe gives a scoped listener instead. A copy of
// a control starts with no listeners. Safe to change the list while it is being invoked.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    UiEvent() = default;
    UiEvent(const UiEvent& /*other*/) {}
    UiEvent& operator=(const UiEvent& other) {
        if (this != &other) {
            RemoveAllListeners();
        }
        return *this;
    }
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;
    ~UiEvent() = default;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++nextId_;
        listeners_.emplace(id, event_.Subscribe(std::move(listener)));
        return id;
    }
    bool RemoveListener(ListenerId id) { return listeners_.erase(id) > 0; }
    void RemoveAllListeners() {
        // Moved out first: disposing runs inside the event, which may be invoking right now.
        auto listeners = std::move(listeners_);
        listeners_.clear();
    }
    [[nodiscard]] Subscription Subscribe(Listener listener) { return event_.Subscribe(std::move(listener)); }
    void Invoke(Args... args) const { event_.Invoke(args...); }
    [[nodiscard]] std::size_t ListenerCount() const { return event_.Count(); }

private:
    Event<Args...> event_;
    std::map<ListenerId, Subscription> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace Platform::Ui
