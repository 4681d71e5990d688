/*
 * Shows a crown and a countdown in a row and keeps them in step with the pass controller. Build
 * adds the parts, injection hands over the clock and the controller, and Attach subscribes to two
 * streams: the active flag switches the game object, the expiry sets the deadline. Both
 * subscriptions sit in one disposable group in state_, released by the next Attach or on
 * destruction.
 */
#include "Quillmoor/VIP/VIPStatusPresenter.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Reactive/AddTo.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/UI/VIPTemplateParts.h"

namespace Tarnwick::Quillmoor::VIP {

using Platform::Engine::Vector2;

VIPStatusPresenter& VIPStatusPresenter::Build(Platform::Ui::RectTransform& row) {
    const Vector2 size = row.SizeDelta();
    // The crown is a square as high as the row, set at its left end. For a row of 300 by 60 it is
    // 60 wide at x = -120, and the countdown is 300 - 60 - 20 = 220 wide at x = 40, which leaves
    // 20 between them.
    VIPTemplateParts::Crown(row.GetTransform(), Vector2(size.y, size.y),
                            Vector2(-size.x / 2 + size.y / 2, 0));
    auto& status = row.GetGameObject().AddComponent<VIPStatusPresenter>();
    status.DeadlinePresenter =
        &VIPTemplateParts::Countdown(row.GetTransform(), "Countdown", 44,
                                     Vector2(size.x - size.y - 20, size.y), Vector2(size.y / 2 + 10, 0));
    return status;
}

// Hides the object only when no controller has been injected yet, so a row injected before it
// wakes keeps the visibility that Attach gave it.
void VIPStatusPresenter::Awake() {
    // Nothing to show until a controller says a pass runs.
    if (!state_->vipController.HasValue()) {
        GetGameObject().SetActive(false);
    }
}

void VIPStatusPresenter::InjectDependencies(Platform::Di::Container& container) {
    Inject(container.TryResolve<Time::ITimeProvider>(), container.TryResolve<IVIPController>());
}

void VIPStatusPresenter::Inject(std::shared_ptr<Time::ITimeProvider> timeProvider,
                                std::shared_ptr<IVIPController> vipController) {
    // The clock is set before Attach subscribes, so an expiry delivered during subscription finds
    // a countdown that already has it.
    if (DeadlinePresenter) {
        DeadlinePresenter->Init(std::move(timeProvider));
    }
    state_->vipController = vipController
                                ? Tarnwick::Common::Option<std::shared_ptr<IVIPController>>(vipController)
                                : Tarnwick::Common::Option<std::shared_ptr<IVIPController>>();
    Attach();
}

void VIPStatusPresenter::Attach() {
    // The old group goes first; otherwise a second Attach would leave handlers of the previous
    // controller switching this object.
    for (const auto& previous : state_->activeBindingContext) {
        previous->Dispose();
    }
    auto group = std::make_shared<Platform::CompositeDisposable>();
    state_->activeBindingContext = group;
    const auto vip = state_->vipController.GetOrElse(nullptr);
    if (!vip) {
        GetGameObject().SetActive(false);
        return;
    }
    // The handlers hold a checked reference instead of a bare pointer, since a stream may outlive
    // this component.
    const Platform::Engine::ObjectRef<VIPStatusPresenter> self(this);
    group->Add(vip->IsVIPPassActive().Subscribe([self](const bool& active) {
        if (self) {
            self->GetGameObject().SetActive(active);
        }
    }));
    group->Add(vip->VIPPassExpiryTime().Subscribe(
        [self](const Tarnwick::Common::Option<Platform::DateTime>& expiry) {
            if (!self || !self->DeadlinePresenter) {
                return;
            }
            // An empty expiry runs this loop zero times and leaves the last deadline standing.
            for (const Platform::DateTime& deadline : expiry) {
                self->DeadlinePresenter->SetDeadline(deadline);
            }
        }));
}

void VIPStatusPresenter::OnDestroy() {
    for (const auto& group : state_->activeBindingContext) {
        group->Dispose();
    }
}

}  // namespace Tarnwick::Quillmoor::VIP
