/*
 * Decides at idle points whether the bundle popup opens, and carries it from opening to close.
 * Handle refreshes the badge and then weighs the unlock block, the unseen bundles and the
 * cooldown; a click on the badge goes through RunShow and skips those tests. Both ways end in
 * ShowDynamicBundles, which marks the bundles seen, stores the show time, waits for the player's
 * result and for the popup to close, and refreshes the badge again.
 */
#include "Quillmoor/DynamicBundles/DynamicBundleFlowController.h"

#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/DynamicBundles/Commands/SetDynamicBundlesPopupSeenTime.h"
#include "Quillmoor/DynamicBundles/IDynamicBundle.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleBadgeController.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/DynamicBundles/IGlobalDynamicBundleConfig.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIHandle.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIRoot.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyDynamicBundlesSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// A missing settings pointer and an empty settings option both end as a null config, so later code
// has one case to test. A missing context token is replaced by a default-constructed one.
DynamicBundleFlowController::DynamicBundleFlowController(
    std::shared_ptr<IDynamicBundleController> dynamicBundleController,
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<Time::ITimeController> timeController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<SettingsOption> globalDynamicBundleConfig,
    std::shared_ptr<Shop::ShopAggregate> shopAggregate,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<Shop::IShopFlowController> shopFlowController,
    std::shared_ptr<IDynamicBundleBadgeController> dynamicBundleBadgeController,
    std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController,
    std::shared_ptr<CancellationToken> contextToken)
    : dynamicBundleController_(std::move(dynamicBundleController)),
      applicationFlowController_(std::move(applicationFlowController)),
      uiRootController_(std::move(uiRootController)),
      timeController_(std::move(timeController)),
      gameSaveController_(std::move(gameSaveController)),
      globalDynamicBundleConfig_(globalDynamicBundleConfig ? globalDynamicBundleConfig->GetOrElse(nullptr)
                                                           : nullptr),
      shopAggregate_(std::move(shopAggregate)),
      uiBlockController_(std::move(uiBlockController)),
      shopFlowController_(std::move(shopFlowController)),
      dynamicBundleBadgeController_(std::move(dynamicBundleBadgeController)),
      shopAnalyticsController_(std::move(shopAnalyticsController)),
      contextToken_(contextToken ? *contextToken : CancellationToken()) {}

DynamicBundleFlowController::~DynamicBundleFlowController() = default;

void DynamicBundleFlowController::Initialize() {
    // The flag keeps a second call from registering the handler twice. shared_from_this needs an
    // object already owned by a shared_ptr, so this step cannot move into the constructor.
    if (applicationFlowController_ && !registeredIdleHandler_) {
        applicationFlowController_->RegisterIdleHandler(shared_from_this());
        registeredIdleHandler_ = true;
    }
}

// Must be called while a shared_ptr still owns the controller: from the destructor,
// shared_from_this would throw. Clearing the flag allows a later Initialize to register again.
void DynamicBundleFlowController::Dispose() {
    if (registeredIdleHandler_ && applicationFlowController_) {
        applicationFlowController_->UnRegisterIdleHandler(shared_from_this());
        registeredIdleHandler_ = false;
    }
}

void DynamicBundleFlowController::HandleNewBundleUnlockedSignal(
    const Bundle::NewBundleUnlockedSignal& /*signal*/) {
    // The signal's content is ignored. From here on Handle returns before its popup test, though
    // it still refreshes the badge.
    isBlockedByRecentBundleUnlock_ = true;
}

bool DynamicBundleFlowController::WasPopupShownRecently() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto bundles = save ? save->DynamicBundlesSave().GetOrElse(nullptr) : nullptr;
    // Without a save or settings no cooldown can be worked out, and the answer false lets the
    // popup open.
    if (!bundles || !globalDynamicBundleConfig_) {
        return false;
    }
    // With a cooldown of 3600 seconds and a popup shown at 12:00:00, the time 12:59:59 gives 3599
    // < 3600 and counts as recent, while 13:00:00 gives 3600 < 3600 and does not. If the clock was
    // set back, the difference is negative and still counts as recent. A popup that was never
    // shown is not recent.
    const Platform::DateTime now = timeController_->CurrentUtc();
    const auto cooldown = Platform::TimeSpan::FromSeconds(globalDynamicBundleConfig_->PopupCooldownSeconds());
    return bundles->LastDynamicBundlesPopupTime().Exists(
        [&](const Platform::DateTime& shown) { return now - shown < cooldown; });
}

Task<> DynamicBundleFlowController::Handle(CancellationToken ct) {
    // Comes before the block test, so the badge stays current even when the popup may not open.
    UpdateBadge();
    if (isBlockedByRecentBundleUnlock_) {
        return Task<>::CompletedTask();
    }
    // Unseen bundles win over the cooldown: a popup shown ten seconds ago opens again if a new
    // offer has started since. Bundles already seen have to wait the cooldown out.
    if (dynamicBundleController_->HasUnseenBundles() ||
        (!dynamicBundleController_->GetActiveBundles().empty() && !WasPopupShownRecently())) {
        return ShowDynamicBundles(std::move(ct));
    }
    return Task<>::CompletedTask();
}

void DynamicBundleFlowController::UpdateBadge() {
    if (!dynamicBundleBadgeController_) {
        return;
    }
    if (dynamicBundleController_->GetActiveBundles().empty()) {
        dynamicBundleBadgeController_->HideBadge();
        return;
    }
    // This controller owns the badge controller, so a callback stored there with a strong pointer
    // would form a cycle and neither would be freed.
    const std::weak_ptr<DynamicBundleFlowController> weak = weak_from_this();
    dynamicBundleBadgeController_->ShowBadge([weak] {
        if (const auto self = weak.lock()) {
            // Nobody awaits this task; the locked pointer passed by value keeps the controller
            // alive until it ends.
            Platform::Async::Forget(RunShow(self, self->contextToken_));
        }
    });
}

Task<> DynamicBundleFlowController::RunShow(std::shared_ptr<DynamicBundleFlowController> self,
                                            CancellationToken ct) {
    // Cancellation is a normal end here and is swallowed; other exceptions pass on to Forget.
    try {
        auto showing = self->ShowDynamicBundles(ct);
        co_await showing;
    } catch (const Platform::Async::OperationCanceledException&) {
        // The game context went: nothing is left to show the popup on.
    }
}

void DynamicBundleFlowController::SendProductAction(const IDynamicBundle& bundle, bool open) const {
    const std::string identifier = bundle.Identifier();
    const auto unit =
        shopAggregate_ ? shopAggregate_->GetBundleShopDataVariables(identifier).GetOrElse(nullptr) : nullptr;
    // Checked ahead of the analytics service, so the warning is logged even when no such service
    // is present. A missing shop aggregate ends here too.
    if (!unit) {
        TWDebug::LogWarning("ShopDataVariables.Identifier not found for " + identifier +
                            " and product_ui_action analytics event not send");
        return;
    }
    if (!shopAnalyticsController_) {
        return;
    }
    const std::string productId = unit->productId.GetOrElse("");
    if (open) {
        shopAnalyticsController_->SendOpenProductUIAction(AnalyticsContext, productId, AnalyticsCategory);
    } else {
        shopAnalyticsController_->SendCloseProductUIAction(AnalyticsContext, productId, AnalyticsCategory);
    }
}

Task<> DynamicBundleFlowController::ShowDynamicBundles(CancellationToken ct) {
    // The flow outlives no one: the controller stays until the popup has gone.
    const std::shared_ptr<DynamicBundleFlowController> self = shared_from_this();
    // Done before the first wait, so an idle point reached while the popup is open does not find
    // these bundles unseen.
    dynamicBundleController_->MarkBundlesAsSeen();
    // One snapshot serves both the opening and the closing events, so they pair up even if an
    // offer expires while the popup is open.
    const std::vector<std::shared_ptr<const IDynamicBundle>> bundles =
        dynamicBundleController_->GetActiveBundles();
    for (const auto& bundle : bundles) {
        SendProductAction(*bundle, true);
    }
    std::shared_ptr<Shop::ShopDataVariables> bought;
    if (!bundles.empty() && uiRootController_) {
        // Stored at opening, so the cooldown runs from then: with 3600 seconds, a popup open from
        // 12:00 to 12:10 may return at 13:00, not at 13:10.
        gameSaveController_->ModifySave(SetDynamicBundlesPopupSeenTime(timeController_->CurrentUtc()), true);
        auto handle = std::make_shared<DynamicBundlesUIHandle>(
            bundles, dynamicBundleController_, timeController_, shopAggregate_, uiBlockController_);
        uiRootController_->ShowUI<DynamicBundlesUIRoot>(handle, ct, {}, true);
        // Both tasks must be taken now, because the local handle is released before either is
        // awaited.
        auto waitingForResult = handle->OnResult();
        auto closing = handle->OnComplete();
        // The waits hold no reference to the handle, or a popup still open at quit would keep itself.
        handle.reset();
        // The result is awaited apart from the closing, so the collect screen for a purchase does
        // not have to wait until the popup has gone.
        const DynamicBundlesUIResult result = co_await waitingForResult;
        bought = result.BoughtShopDataVariables.GetOrElse(nullptr);
        if (bought && shopFlowController_) {
            auto collecting = shopFlowController_->ShowShopPurchaseCollectPopup(bought, ct);
            co_await collecting;
        }
        co_await closing;
    }
    for (const auto& bundle : bundles) {
        const auto unit =
            shopAggregate_
                ? shopAggregate_->GetBundleShopDataVariables(bundle->Identifier()).GetOrElse(nullptr)
                : nullptr;
        // A bought bundle gets no close event: with A and B shown and A bought, just B sends one.
        // The match is by pointer, so it relies on the result carrying the very object the
        // aggregate returns. Testing bought first matters, since a null unit would otherwise equal
        // a null bought and skip the warning.
        if (bought && unit == bought) {
            continue;
        }
        SendProductAction(*bundle, false);
    }
    // A purchase or an expiry during the popup may have emptied the active list, in which case the
    // badge is hidden.
    UpdateBadge();
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
