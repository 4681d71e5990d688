/*
 * Finds signal declarations through a weakly held container and keeps the subscriptions made
 * through this bus in a map, so that they can all be ended together.
 */
#include "Platform/Di/SignalBus.h"

#include <stdexcept>

namespace Platform::Di {

SignalBus::SignalBus(Container& container)
    : container_(container.weak_from_this()), tracked_(std::make_shared<Tracked>()) {}

SignalBus::~SignalBus() {
    LateDispose();
}

void SignalBus::LateDispose() {
    // Move the map out first: ending a subscription must not touch a map being cleared.
    Tracked ending = std::move(*tracked_);
    // A moved-from map has no specified content, so it is emptied explicitly.
    tracked_->clear();
    ending.clear();
}

detail::SignalDeclarationBase* SignalBus::Find(std::type_index type) const {
    const auto container = container_.lock();
    return container ? container->FindSignal(type) : nullptr;
}

Container& SignalBus::Owner() const {
    const auto container = container_.lock();
    if (!container) {
        throw std::logic_error("SignalBus used after its container was destroyed");
    }
    return *container;
}

Subscription SignalBus::Track(Subscription inner) {
    const uint64_t id = ++nextId_;
    tracked_->emplace(id, std::move(inner));
    // The caller's handle holds an id and a weak pointer. Disposing it after the bus has gone, or
    // after LateDispose, finds nothing to erase and does no harm.
    return Subscription([weak = std::weak_ptr<Tracked>(tracked_), id] {
        if (auto tracked = weak.lock()) {
            tracked->erase(id);
        }
    });
}

}  // namespace Platform::Di
