/*
 * Implements the part of a component that depends on its game object: name and transform are
 * forwarded to it, and enabling goes through the world. Name and enabling fall back to the
 * component's own data while it is unattached.
 */
#include "Platform/Engine/Component.h"

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/Detail/World.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {

Component::Component() = default;

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
    return gameObject_ != nullptr ? gameObject_->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

void Component::SetEnabled(bool enabled) {
    if (gameObject_ == nullptr) {
        enabled_ = enabled;
        return;
    }
    // The world makes the change for an attached component, since enabling can involve callbacks.
    detail::World::Get().SetEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return enabledCalled_;
}

Platform::Async::CancellationToken Component::GetCancellationTokenOnDestroy() {
    // The source is created on first request; one first requested after destruction is cancelled
    // at once, so late callers still see the cancellation.
    if (!destroyCancellation_) {
        destroyCancellation_ = std::make_unique<Platform::Async::CancellationTokenSource>();
        if (destroyed_) {
            destroyCancellation_->Cancel();
        }
    }
    return destroyCancellation_->Token();
}

}  // namespace Platform::Engine
