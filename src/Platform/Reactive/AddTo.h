#pragma once

#include "Platform/Core/Subscription.h"

namespace Platform {
class CompositeDisposable;
}

namespace Platform::Engine {
class Component;
class GameObject;
}  // namespace Platform::Engine

namespace Platform::Reactive {

// Ties a subscription to a lifetime: it is disposed when the component (or the game object) is destroyed,
// at once when it already is. Until then it stays alive however the caller's copies end.
void AddTo(Subscription subscription, Engine::Component& component);
void AddTo(Subscription subscription, Engine::GameObject& gameObject);
void AddTo(Subscription subscription, CompositeDisposable& group);

}  // namespace Platform::Reactive
