/*
 * Declares the component that drives the shop button's marker. Its services are injected as
 * optional, so it can sit in a context that has no shop, where the marker stays hidden unless a
 * bundle signal shows it. Engine callbacks, signals and the flow controller's close event meet in
 * a few private methods, which share the subscriptions and the cancellation source kept in
 * Runtime.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Shop {

class IShopFlowController;
class ShopAggregate;

// The marker on the shop button while there is something new: a shop never opened, a day's stock due,
// the shop's next change come, or a bundle offer just started.
class ShopNotificationPresenter final : public Platform::Engine::Component {
public:
    ShopNotificationPresenter() = default;
    ShopNotificationPresenter(const ShopNotificationPresenter&) = default;

    // Set in the template.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> NotificationObject;

    // The clock is the game's corrected UTC clock the next change is counted on.
    void Setup(std::shared_ptr<ShopAggregate> shopAggregate,
               std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
               std::shared_ptr<IShopFlowController> shopFlowController,
               std::shared_ptr<Time::ITimeProvider> timeProvider);
    using InjectMethod =
        Platform::Di::InjectMethod<&ShopNotificationPresenter::Setup, Platform::Di::Optional<ShopAggregate>,
                                   Platform::Di::Optional<Platform::Di::SignalBus>,
                                   Platform::Di::Optional<GameSave::IGameSaveController>,
                                   Platform::Di::Optional<IShopFlowController>,
                                   Platform::Di::Optional<Time::ITimeProvider>>;
    // Enables once more after Setup; this does not double the listeners, since a new subscription
    // replaces the old one.
    void PostSetup();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    struct Runtime {
        // Comes from the signal bus, while shopClosed comes from the flow controller; both lead to
        // Recompute, so either source alone is enough.
        Platform::Subscription shopClosedSignal;
        Platform::Subscription bundleUnlocked;
        Platform::Subscription shopClosed;
        // Supplies the token for the delays started by Recompute, and is replaced whenever they
        // are cancelled.
        Platform::Async::CancellationTokenSource pending;
    };

    // Attaches the listeners before looking for the shop, so events are heard even while there is
    // none.
    void Enable();
    void AttachListeners();
    void DetachListeners();
    // Hides the marker before deciding, so a reason that no longer holds does not keep it lit.
    void Recompute();
    void CancelPending();
    // Does nothing when the template sets no NotificationObject.
    void Show(bool shown);

    Tarnwick::Common::Option<std::shared_ptr<ShopAggregate>> shopAggregate_;
    Tarnwick::Common::Option<std::shared_ptr<Platform::Di::SignalBus>> signalBus_;
    Tarnwick::Common::Option<std::shared_ptr<GameSave::IGameSaveController>> gameSaveController_;
    Tarnwick::Common::Option<std::shared_ptr<IShopFlowController>> shopFlowController_;
    // May be null; the next change is then counted from the system's UTC clock.
    std::shared_ptr<Time::ITimeProvider> timeProvider_;
    Platform::Engine::RuntimeOnly<Runtime> runtime_;
};

}  // namespace Tarnwick::Quillmoor::Shop
