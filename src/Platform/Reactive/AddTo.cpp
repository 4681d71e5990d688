#include "Platform/Reactive/AddTo.h"

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Reactive {

void AddTo(Subscription subscription, Engine::Component& component) {
    const Async::CancellationToken token = component.GetCancellationTokenOnDestroy();
    if (token.IsCancellationRequested()) {
        subscription.Dispose();
        return;
    }
    auto held = std::make_shared<Subscription>(std::move(subscription));
    // The registration lives as long as the token's source: the object's life.
    token.Register([held] { held->Dispose(); }).Detach();
}

void AddTo(Subscription subscription, Engine::GameObject& gameObject) {
    // The transform is made and destroyed with its game object.
    AddTo(std::move(subscription), gameObject.GetTransform());
}

void AddTo(Subscription subscription, CompositeDisposable& group) {
    group.Add(std::move(subscription));
}

}  // namespace Platform::Reactive
