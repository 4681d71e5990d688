/*
 * Declares the handler that joins the bundle controller, the advert screen, the shop and the save.
 * It must be owned by a shared_ptr, because registration, the subscription and the coroutines all
 * take pointers to it from itself. Initialize connects it to the idle flow and the controller's
 * trigger, and Dispose undoes both. The public steps can also be called one by one, as the
 * advertisement cheat does with the showing.
 */
#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IReadOnlyShopSave;
}  // namespace Tarnwick::Quillmoor::GameSave
namespace Tarnwick::Quillmoor::Shop {
class IShopAnalyticsController;
class IShopFlowController;
class IShopManager;
class ShopAggregate;
}  // namespace Tarnwick::Quillmoor::Shop

namespace Tarnwick::Quillmoor::Bundle {

class IBundleAdvertisementUIMediator;
class IBundleController;
namespace Data {
class IShopSaveBundle;
}

// The conversion offer: the running bundle's advert at idle, at most once per popup cooldown, and at once
// when the player taps the bundle's badge; buying it goes through the shop.
class ConversionOfferPopupHandler final : public ApplicationFlow::IApplicationFlowIdleHandler,
                                          public Platform::Di::IInitializable,
                                          public Platform::IDisposable,
                                          public std::enable_shared_from_this<ConversionOfferPopupHandler> {
public:
    using Model = std::shared_ptr<const Data::IShopSaveBundle>;
    using Interfaces = Platform::Di::Interfaces<ApplicationFlow::IApplicationFlowIdleHandler,
                                                Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject =
        Platform::Di::Inject<IBundleController, GameSave::IGameSaveController, Time::ITimeController,
                             Tarnwick::UI::IUIRootController, Shop::ShopAggregate,
                             IBundleAdvertisementUIMediator, Shop::IShopAnalyticsController,
                             Shop::IShopFlowController, ApplicationFlow::IApplicationFlowController,
                             Platform::Async::CancellationToken, Platform::Di::Lazy<Shop::IShopManager>>;

    // Both texts go with the opening and the closing event alike, so the two can be matched.
    static constexpr const char* AnalyticsContext = "BundleAdvertisementUI";
    static constexpr const char* AnalyticsCategory = "Bundles";

    // The context token may be null; a default-constructed token then takes its place.
    ConversionOfferPopupHandler(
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
        Platform::Di::Lazy<Shop::IShopManager> shopManager);
    ~ConversionOfferPopupHandler() override;
    // Not copyable: a copy would carry the registered flag without being the object that was
    // registered.
    ConversionOfferPopupHandler(const ConversionOfferPopupHandler&) = delete;
    ConversionOfferPopupHandler& operator=(const ConversionOfferPopupHandler&) = delete;

    // Call it once a shared_ptr owns the handler; in the constructor shared_from_this would throw.
    void Initialize() override;
    // Disconnects both entry points but does not stop an advert that is already open.
    void Dispose() override;

    // Idle: the running bundle's advert when it should show, then the display time is saved.
    Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;
    // The badge tap: the advert at once, without the checks and without saving a display time.
    void TriggerConversionPopup(const Model& bundle);
    // After any bundle purchase: the cooldown starts over from the earliest time.
    void ResetShowLimitForPopup();

    // True for an active bundle that the shop can sell now and whose cooldown is over. It changes
    // nothing, and a null bundle gives false.
    [[nodiscard]] bool ShouldShowConversionOfferPopup(const Model& bundle) const;
    // Finishes when the advert has closed and any purchase started from it is done. It applies no
    // cooldown and saves no display time; that is left to the caller.
    [[nodiscard]] Platform::Async::Task<> ShowConversionOfferPopup(Model bundle,
                                                                   Platform::Async::CancellationToken ct);
    // Buys the bundle's shop unit and waits for the collect popup after a success. The result is
    // not returned, so a caller cannot tell a failed purchase from a completed one.
    [[nodiscard]] Platform::Async::Task<> BuyAsync(Model bundle, Platform::Async::CancellationToken ct);
    // Saves the current UTC time as the last display, which starts the cooldown.
    void OnConversionOfferPopupShowed();

    // Empty when there is no save controller or no save yet.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyShopSave>> ShopSave()
        const;
    // Read from the save on each call, so a reset or a new display counts at the next check.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastTimeConversionOfferPopupDisplayed() const;

private:
    std::shared_ptr<IBundleController> bundleController;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<Time::ITimeController> timeController;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    // May be null: the idle advert is then never shown and a purchase ends at once, while a
    // triggered advert opens without analytics.
    std::shared_ptr<Shop::ShopAggregate> shopAggregate;
    std::shared_ptr<IBundleAdvertisementUIMediator> mediator;
    std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController;
    std::shared_ptr<Shop::IShopFlowController> shopFlowController;
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController;
    // Used for triggered adverts only; the idle path uses the token passed to Handle.
    Platform::Async::CancellationToken contextToken_;
    Platform::Di::Lazy<Shop::IShopManager> shopManager_;
    // Assigned in Initialize and released by both Dispose and the destructor.
    Platform::Subscription triggered_;
    // True between registering with the application flow and unregistering, so that each happens
    // once per cycle.
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Bundle
