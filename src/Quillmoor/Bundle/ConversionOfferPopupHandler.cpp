/*
 * Shows a bundle's advert, reports its opening and closing to analytics, and leads on to the
 * purchase when the player asks to buy. The idle path runs through Handle, which checks the active
 * bundle, waits for the showing and then saves the display time. The controller's trigger goes
 * straight to the showing. Both paths share ShowConversionOfferPopup, which calls BuyAsync on a
 * buy request. The last display time lives in the shop save, not in this object.
 */
#include "Quillmoor/Bundle/ConversionOfferPopupHandler.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/SuppressCancellationThrow.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Bundle/Data/IShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIHandle.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIRoot.h"
#include "Quillmoor/Bundle/UI/IBundleAdvertisementUIMediator.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/Commands/Shop/MarkConversionOfferDisplayed.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyShopSave.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Bundle {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Tarnwick::Common::Option;

// Shared by the opening and the closing event, so a bundle without a product can log this twice in
// one showing.
std::string MissingProductWarning(const std::string& identifier) {
    return "ShopDataVariables.Identifier not found for " + identifier +
           " and product_ui_action analytics event not send";
}

}  // namespace

ConversionOfferPopupHandler::ConversionOfferPopupHandler(
    std::shared_ptr<IBundleController> bundleController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Time::ITimeController> timeController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<Shop::ShopAggregate> shopAggregate,
    std::shared_ptr<IBundleAdvertisementUIMediator> mediator,
    std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController,
    std::shared_ptr<Shop::IShopFlowController> shopFlowController,
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
    std::shared_ptr<Platform::Async::CancellationToken> contextToken,
    Platform::Di::Lazy<Shop::IShopManager> shopManager)
    : bundleController(std::move(bundleController)),
      gameSaveController(std::move(gameSaveController)),
      timeController(std::move(timeController)),
      uiRootController(std::move(uiRootController)),
      shopAggregate(std::move(shopAggregate)),
      mediator(std::move(mediator)),
      shopAnalyticsController(std::move(shopAnalyticsController)),
      shopFlowController(std::move(shopFlowController)),
      applicationFlowController(std::move(applicationFlowController)),
      contextToken_(contextToken ? *contextToken : CancellationToken()),
      shopManager_(std::move(shopManager)) {}

// Ends the subscription only. Dispose also calls shared_from_this, which throws once the last
// owner is gone, so it cannot be used here.
ConversionOfferPopupHandler::~ConversionOfferPopupHandler() {
    triggered_.Dispose();
}

void ConversionOfferPopupHandler::Initialize() {
    // The flag keeps a second Initialize from registering the handler twice.
    if (applicationFlowController && !registered_) {
        applicationFlowController->RegisterIdleHandler(shared_from_this());
        registered_ = true;
    }
    if (bundleController) {
        // The callback holds a weak pointer so that the subscription does not keep the handler
        // alive; a trigger that arrives after its end does nothing.
        const std::weak_ptr<ConversionOfferPopupHandler> weak = weak_from_this();
        triggered_ = bundleController->TriggerConversionPopup().Subscribe([weak](const Model& bundle) {
            if (const auto self = weak.lock()) {
                self->TriggerConversionPopup(bundle);
            }
        });
    }
}

void ConversionOfferPopupHandler::Dispose() {
    triggered_.Dispose();
    if (registered_ && applicationFlowController) {
        // Needs a living shared owner, so call Dispose before the last pointer is released.
        // Clearing the flag makes a second call harmless.
        applicationFlowController->UnRegisterIdleHandler(shared_from_this());
        registered_ = false;
    }
}

Option<std::shared_ptr<const GameSave::IReadOnlyShopSave>> ConversionOfferPopupHandler::ShopSave() const {
    const auto save = gameSaveController ? gameSaveController->GetReadOnlySave() : nullptr;
    if (!save) {
        return {};
    }
    return save->ShopSave();
}

Option<Platform::DateTime> ConversionOfferPopupHandler::LastTimeConversionOfferPopupDisplayed() const {
    const auto shop = ShopSave().GetOrElse(nullptr);
    // No save, no shop save and no recorded display all give an empty Option, which the cooldown
    // check reads as never shown.
    return shop ? shop->LastBundleConversionOfferDisplayTime() : Option<Platform::DateTime>();
}

Task<> ConversionOfferPopupHandler::Handle(CancellationToken ct) {
    // The coroutine holds its own handler, which would otherwise be free to go away while the
    // advert is open.
    const auto self = shared_from_this();
    const Model active = bundleController->GetActiveBundle().GetOrElse(nullptr);
    if (!active || !ShouldShowConversionOfferPopup(active)) {
        co_return;
    }
    auto showing = ShowConversionOfferPopup(active, ct);
    co_await showing;
    // The clock is read once the showing has ended, including any purchase made from it, so the
    // cooldown does not count the time the advert was open. An exception from the showing skips
    // this step.
    OnConversionOfferPopupShowed();
}

void ConversionOfferPopupHandler::OnConversionOfferPopupShowed() {
    GameSave::General::Commands::Shop::MarkConversionOfferDisplayed command(timeController->CurrentUtc());
    gameSaveController->ModifySave(command, true);
}

bool ConversionOfferPopupHandler::ShouldShowConversionOfferPopup(const Model& bundle) const {
    if (!bundle || !bundle->IsActive() || !shopAggregate) {
        return false;
    }
    // The advert is held back when the shop has no unit for the bundle or the unit cannot be
    // purchased now.
    const auto unit = shopAggregate->GetShopUnitDataByBundleId(bundle->Identifier());
    if (!unit || !shopAggregate->CanPurchase(*unit)) {
        return false;
    }
    const Platform::DateTime now = timeController->CurrentUtc();
    const Platform::TimeSpan cooldown = bundleController->GetPopupCooldownTime();
    // With a cooldown of 3600 seconds, a display 600 seconds ago blocks the advert, while one
    // exactly 3600 seconds ago does not. With no recorded display, Exists is false and the advert
    // may show.
    return !LastTimeConversionOfferPopupDisplayed().Exists(
        [&](const Platform::DateTime& shown) { return now - shown < cooldown; });
}

void ConversionOfferPopupHandler::TriggerConversionPopup(const Model& bundle) {
    // Ends with the game context: after a restart it must not show this context's screens.
    Platform::Async::Forget(ShowConversionOfferPopup(bundle, contextToken_));
}

void ConversionOfferPopupHandler::ResetShowLimitForPopup() {
    // Stores the earliest date instead of removing the record. The time elapsed since then is so
    // long that an ordinary cooldown counts as over.
    GameSave::General::Commands::Shop::MarkConversionOfferDisplayed command(Platform::DateTime::MinValue());
    gameSaveController->ModifySave(command, true);
}

Task<> ConversionOfferPopupHandler::ShowConversionOfferPopup(Model bundle, CancellationToken ct) {
    const auto self = shared_from_this();
    // The bundle is taken by value so that it lasts across the waits. Cancellation is checked
    // before anything is logged or shown.
    if (!bundle || ct.IsCancellationRequested()) {
        co_return;
    }
    const auto config = bundleController->GetConfigById(bundle->Identifier()).GetOrElse(nullptr);
    // Without a config the advert has nothing to present, so the showing ends with no analytics
    // event.
    if (!config) {
        co_return;
    }
    Option<std::string> productId;
    if (shopAggregate) {
        // A missing unit leaves productId empty. That costs only the analytics events; the advert
        // still opens.
        shopAggregate->GetBundleShopDataVariables(bundle->Identifier())
            .MatchSome([&](const Shop::ShopAggregate::UnitPtr& unit) {
                if (unit) {
                    productId = unit->productId;
                }
            });
    }
    const std::string product = productId.GetOrElse(std::string());
    if (productId.HasValue()) {
        shopAnalyticsController->SendOpenProductUIAction(AnalyticsContext, product, AnalyticsCategory);
    } else {
        TWDebug::LogWarning(MissingProductWarning(bundle->Identifier()));
    }
    auto handle = std::make_shared<BundleAdvertisementUIHandle>(mediator, bundle, config);
    uiRootController->ShowUI<BundleAdvertisementUIRoot>(handle, ct, {}, true);
    // Must be taken before the handle is released below.
    auto waiting = handle->OnCompleteWithResult();
    // Only the showing holds the handle while it runs, so a screen dropped at exit drops this wait too.
    handle.reset();
    const BundleAdvertisementUIResult result = co_await waiting;
    // A buy request goes to the shop and returns here, so the closing event is sent only when the
    // advert closes without one.
    if (result.BuyRequested) {
        auto buying = BuyAsync(bundle, ct);
        co_await buying;
        co_return;
    }
    if (productId.HasValue()) {
        shopAnalyticsController->SendCloseProductUIAction(AnalyticsContext, product, AnalyticsCategory);
    } else {
        TWDebug::LogWarning(MissingProductWarning(bundle->Identifier()));
    }
}

Task<> ConversionOfferPopupHandler::BuyAsync(Model bundle, CancellationToken ct) {
    const auto self = shared_from_this();
    if (!bundle || !shopAggregate) {
        co_return;
    }
    // Looked up again because only the bundle is passed on from the advert.
    const auto unit = shopAggregate->GetBundleShopDataVariables(bundle->Identifier()).GetOrElse(nullptr);
    // The shop manager is resolved at the purchase, not at construction; if there is none, the
    // purchase ends quietly.
    const auto manager = Config::ContainerBindingExtensions::GetValueOption(shopManager_).GetOrElse(nullptr);
    if (!unit || !manager) {
        co_return;
    }
    auto purchase = manager->Buy(unit, ct);
    const Shop::ShopPurchaseResult result = co_await purchase;
    // The collect popup follows a successful purchase only; with any other result nothing more is
    // shown.
    if (result == Shop::ShopPurchaseResult::Success && shopFlowController) {
        auto collect = shopFlowController->ShowShopPurchaseCollectPopup(unit, ct);
        co_await collect;
    }
}

}  // namespace Tarnwick::Quillmoor::Bundle
