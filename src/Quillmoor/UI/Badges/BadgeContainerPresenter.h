#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::UI::Badges {

class IBadgeController;
class IBadgePresenter;
class ITimedBadge;

// Shows the registry's leading badges in its slots, redrawn on every change. A badge's picture is made once
// (by its loader, injected from the container) and reused while the badge is wanted; it goes at the first
// redraw that no longer wants it. Pictures fill their slot less 5 units on each side. Injected by its owner
// (the board's merger view, the town map's screen).
class BadgeContainerPresenter : public Platform::Engine::Component {
public:
    // Set in the scene, in order.
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::Transform>> badgeSlots;

    void Setup(Platform::Di::Container& container, std::shared_ptr<IBadgeController> badgeController);
    using InjectMethod = Platform::Di::InjectMethod<&BadgeContainerPresenter::Setup>;

    void UpdateBadges();

protected:
    // The slots to fill for `usedCount` badges, in the order the badges take them: all, in order.
    [[nodiscard]] virtual std::vector<Platform::Engine::Transform*> GetBadgeSlots(
        const std::vector<Platform::Engine::Transform*>& slots, int usedCount);

    void OnDestroy() override;

private:
    struct Picture {
        std::shared_ptr<ITimedBadge> badge;
        Platform::Engine::ObjectRef<Platform::Engine::GameObject> object;
    };
    struct ClickSubscription {
        IBadgePresenter* presenter = nullptr;
        Platform::Subscription subscription;
    };

    void Forget(IBadgePresenter* presenter);
    Platform::Engine::GameObject* PictureFor(const std::shared_ptr<ITimedBadge>& badge);

    Platform::Engine::RuntimeOnly<std::weak_ptr<Platform::Di::Container>> container_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<IBadgeController>> badgeController_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> updateSubscription_;
    // presenters: one picture per badge, in the order they were made.
    Platform::Engine::RuntimeOnly<std::vector<Picture>> presenters_;
    // presenterClickSubscriptions: each picture's current tap subscription.
    Platform::Engine::RuntimeOnly<std::vector<ClickSubscription>> presenterClickSubscriptions_;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
