#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"
#include "Platform/Services/Store/StoreEnums.h"
#include "Quillmoor/IAP/PurchaseResult.h"
#include "Quillmoor/IAP/StoreProduct.h"

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Services::Store {
class IStore;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayModel;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopConfig;
class ShopDataVariables;
}  // namespace Tarnwick::Quillmoor::Shop

namespace Tarnwick::Quillmoor::IAP {

class IIAPAnalyticsController;
class IIAPSucceedController;
class IAPProductContentResolver;

// The game's one connection to the platform store. It initialises the store with the build's catalogue,
// keeps its products, starts purchases and turns the store's answers into an awaitable result, signals and
// events. Every completed purchase goes to the game server first: only a receipt the server validated is
// granted, once per transaction (the save lists the granted ones), and confirmed to the store after the
// grant was saved; until then it stays pending with the store and comes back at the next start.
class IAPController {
public:
    using Inject =
        Platform::Di::Inject<Platform::Di::SignalBus, IIAPAnalyticsController, Shop::IShopConfig,
                             Platform::Di::Optional<Platform::Services::Store::IStore>,
                             Platform::Di::Optional<OnlinePlay::IOnlinePlayModel>,
                             GameSave::IGameSaveController, Platform::Di::Lazy<IIAPSucceedController>,
                             Platform::Di::Lazy<IAPProductContentResolver>>;
    using Reason = Platform::Services::Store::PurchaseFailureReason;

    static constexpr double PurchaseTimeoutSeconds = 120;

    // Starts initialisation at once; without a store bound the game's local store is used.
    IAPController(std::shared_ptr<Platform::Di::SignalBus> signalBus,
                  std::shared_ptr<IIAPAnalyticsController> analytics,
                  std::shared_ptr<Shop::IShopConfig> shopConfig,
                  std::shared_ptr<Platform::Services::Store::IStore> store,
                  std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlay,
                  std::shared_ptr<GameSave::IGameSaveController> saves,
                  Platform::Di::Lazy<IIAPSucceedController> grants,
                  Platform::Di::Lazy<IAPProductContentResolver> contents);
    ~IAPController();
    IAPController(const IAPController&) = delete;
    IAPController& operator=(const IAPController&) = delete;

    // The store answered initialisation, successfully or not.
    [[nodiscard]] bool IsInitialized() const;
    [[nodiscard]] bool AreProductsRetrieved() const;
    [[nodiscard]] bool IsServiceDisconnected() const;

    // The store's product of that id (exact); none before initialisation or for an unknown id.
    [[nodiscard]] Tarnwick::Common::Option<StoreProduct> GetProductById(std::string_view productId) const;
    // The store's products now; none before initialisation.
    [[nodiscard]] std::vector<StoreProduct> Products() const;
    // Waits until the store answered initialisation, then its products (none after a failure).
    Platform::Async::Task<std::vector<StoreProduct>> GetProductsAsync(Platform::Async::CancellationToken ct);
    // Buys the unit's product. Fails at once without an initialised store; ends with DidFail and Unknown when
    // the store has not answered within 120 s of real time (a later completion is still granted).
    Platform::Async::Task<PurchaseResult> MakePurchaseAsync(const Shop::ShopDataVariables& unit);

    [[nodiscard]] Platform::Event<const StoreProduct&>& OnPurchaseSucceededEvent();
    [[nodiscard]] Platform::Event<const StoreProduct&, Reason>& OnPurchaseFailedEvent();
    [[nodiscard]] Platform::Event<const StoreProduct&>& OnPurchaseDeferredEvent();
    // Raised after a successful initialisation; the shop refreshes its store prices on it.
    [[nodiscard]] Platform::Event<>& OnShopUpdated();
    void ShopUpdated();

    // Product ids of purchases deferred since this object was made, one entry per deferral.
    [[nodiscard]] const std::vector<std::string>& PendingDeferredPurchases() const;

private:
    class Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Tarnwick::Quillmoor::IAP
