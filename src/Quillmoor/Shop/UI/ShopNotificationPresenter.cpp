/*
 * Turns the marker on the shop button on and off. Setup, PostSetup and OnEnable all lead to
 * Enable, which attaches the listeners and picks the first state; later events and focus changes
 * lead to Recompute or straight to Show. Recompute derives the marker from the shop and the save,
 * then starts a delayed ShowAfter for the next change. The subscriptions and the source that
 * cancels the delay live in runtime_ and are dropped on disable and on destroy.
 */
#include "Quillmoor/Shop/UI/ShopNotificationPresenter.h"

#include <cmath>
#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Bundle/NewBundleUnlockedSignal.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyShopSave.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopClosedSignal.h"
#include "Quillmoor/Time/ITimeProvider.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

// A free function taking its arguments by value: the suspended coroutine holds its own marker
// reference and uses nothing of the presenter, which may be gone when the delay ends.
Platform::Async::Task<> ShowAfter(Platform::TimeSpan delay, Platform::Async::CancellationToken ct,
                                  Platform::Engine::ObjectRef<Platform::Engine::GameObject> marker) {
    // Unscaled time keeps the wait running at real speed even when the game's time scale is
    // changed or zero.
    co_await Platform::Async::Delay(delay, ct, Platform::Async::DelayType::UnscaledDeltaTime);
    // The marker may have been destroyed during the wait, so the reference is checked again before
    // use.
    if (marker.Get() != nullptr) {
        marker->SetActive(true);
    }
}

}  // namespace

void ShopNotificationPresenter::Setup(std::shared_ptr<ShopAggregate> shopAggregate,
                                      std::shared_ptr<Platform::Di::SignalBus> signalBus,
                                      std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                      std::shared_ptr<IShopFlowController> shopFlowController,
                                      std::shared_ptr<Time::ITimeProvider> timeProvider) {
    shopAggregate_ = std::move(shopAggregate);
    signalBus_ = std::move(signalBus);
    gameSaveController_ = std::move(gameSaveController);
    shopFlowController_ = std::move(shopFlowController);
    timeProvider_ = std::move(timeProvider);
    // OnEnable may have run before the services came and hidden the marker for want of a shop, so
    // the state is worked out again here.
    Enable();
}

void ShopNotificationPresenter::PostSetup() {
    Enable();
}

void ShopNotificationPresenter::OnEnable() {
    Enable();
}

void ShopNotificationPresenter::OnDisable() {
    DetachListeners();
    CancelPending();
    Show(false);
}

// Unlike OnDisable, leaves the marker object alone and just ends what could still call back into
// this component.
void ShopNotificationPresenter::OnDestroy() {
    DetachListeners();
    CancelPending();
}

void ShopNotificationPresenter::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        Recompute();
    } else {
        // The delay is dropped instead of left running; when focus returns, Recompute measures the
        // remaining time afresh from the clock, so time spent away is counted.
        CancelPending();
        Show(false);
    }
}

void ShopNotificationPresenter::Enable() {
    AttachListeners();
    const auto shop = shopAggregate_.GetOrElse(nullptr);
    if (!shop) {
        Show(false);
        return;
    }
    // A due reset shows the marker at once and starts no delay for a later change.
    if (shop->DoesShopNeedHardReset()) {
        Show(true);
    } else {
        Recompute();
    }
}

void ShopNotificationPresenter::AttachListeners() {
    // Replacing a subscription ends the earlier one, so every listener is attached once.
    for (const auto& bus : signalBus_) {
        // A context without the shop or the offers declares no such signal, and nothing will fire it.
        if (bus->IsSignalDeclared<ShopClosedSignal>()) {
            // The callback captures this, so the subscription must not outlive the presenter;
            // DetachListeners ends it.
            runtime_->shopClosedSignal = bus->Subscribe<ShopClosedSignal>([this] { Recompute(); });
        }
        if (bus->IsSignalDeclared<Bundle::NewBundleUnlockedSignal>()) {
            runtime_->bundleUnlocked =
                bus->Subscribe<Bundle::NewBundleUnlockedSignal>([this] { Show(true); });
        }
    }
    for (const auto& flow : shopFlowController_) {
        runtime_->shopClosed = flow->ShopClosed().Subscribe([this] { Recompute(); });
    }
}

void ShopNotificationPresenter::DetachListeners() {
    runtime_->shopClosedSignal = Platform::Subscription();
    runtime_->bundleUnlocked = Platform::Subscription();
    runtime_->shopClosed = Platform::Subscription();
}

void ShopNotificationPresenter::CancelPending() {
    runtime_->pending.Cancel();
    // Cancelling is final for a source. Without a new one, the next delay would be given a token
    // that is already cancelled.
    runtime_->pending = Platform::Async::CancellationTokenSource();
}

void ShopNotificationPresenter::Recompute() {
    CancelPending();
    Show(false);
    const auto shop = shopAggregate_.GetOrElse(nullptr);
    if (!shop) {
        return;
    }
    const auto saves = gameSaveController_.GetOrElse(nullptr);
    // A missing controller, save or shop save skips the first-visit check below, but not the timer
    // after it.
    const auto save = saves ? saves->GetReadOnlySave() : nullptr;
    if (const auto shopSave = save ? save->ShopSave().GetOrElse(nullptr) : nullptr) {
        if (!shopSave->HasSeenShopTheFirstTime()) {
            Show(true);
        }
    }
    for (const auto& next : shop->GetTimeOfNextChangeInShop()) {
        // Whole seconds on the game's corrected clock, the fraction dropped.
        const Platform::DateTime now =
            timeProvider_ ? timeProvider_->CurrentUtc() : Platform::DateTime::UtcNow();
        // Truncation goes toward zero: with 90.7 seconds left the wait is 90, and for a change 0.4
        // seconds in the past it is 0.
        const double seconds = std::trunc((next - now).TotalSeconds());
        Platform::Async::Forget(ShowAfter(Platform::TimeSpan::FromSeconds(seconds), runtime_->pending.Token(),
                                          NotificationObject));
    }
}

void ShopNotificationPresenter::Show(bool shown) {
    if (NotificationObject.Get() != nullptr) {
        NotificationObject->SetActive(shown);
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
