#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/VIP/IVIPController.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::IAP {
class IAPController;
class OnIAPPurchaseCompletedSignal;
}  // namespace Tarnwick::Quillmoor::IAP
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopController;
}

namespace Tarnwick::Quillmoor::VIP {

// Owns the VIP pass's state, recomputed from the save and the clock at every start. A purchase starts a
// new run when no pass runs (now at or after the saved expiry) and extends the running one otherwise, by
// the current table's duration. A paid store purchase of the pass that no PurchaseVIP waits for (deferred,
// timed out, or delivered at a later start) grants the pass when the store completes it.
class VIPController final : public IVIPController, public std::enable_shared_from_this<VIPController> {
public:
    using Interfaces = Platform::Di::Interfaces<IVIPController>;
    using Inject =
        Platform::Di::Inject<GameSave::IGameSaveController, ConfigOption, Shop::IShopController,
                             Time::ITimeController, PlayerLevel::IPlayerLevelAggregate,
                             Platform::Async::CancellationToken, IAP::IAPController, Platform::Di::SignalBus>;

    // The store product and shop unit of the pass.
    static constexpr const char* ProductId = "vip_pass";

    VIPController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                  std::shared_ptr<ConfigOption> vipConfig,
                  std::shared_ptr<Shop::IShopController> shopController,
                  std::shared_ptr<Time::ITimeController> timeController,
                  std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                  std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
                  std::shared_ptr<IAP::IAPController> iapController,
                  std::shared_ptr<Platform::Di::SignalBus> signalBus);
    ~VIPController() override;
    VIPController(const VIPController&) = delete;
    VIPController& operator=(const VIPController&) = delete;

    void Initialize() override;

    [[nodiscard]] bool IsFeatureEnabled() const override;
    [[nodiscard]] bool IsFeatureUnlocked() const override;
    [[nodiscard]] bool IsPurchaseAllowed() const override;
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<ConfigOption>& ActiveConfig()
        const override {
        return activeConfig_;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& IsVIPPassActive()
        const override {
        return isVIPPassActive_;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<
        Tarnwick::Common::Option<Platform::DateTime>>&
    VIPPassExpiryTime() const override {
        return vipPassExpiryTime_;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyVIPSave>> VIPSave() const override;
    [[nodiscard]] Platform::Async::Task<Shop::ShopPurchaseResult> PurchaseVIP(
        std::shared_ptr<Shop::ShopDataVariables> shopDataVariables,
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] PurchasedEvent& VIPPassPurchased() override { return vipPassPurchased_; }

    // The same value as IsFeatureEnabled.
    [[nodiscard]] bool GetIsFeatureEnabled() const;

private:
    [[nodiscard]] bool GetIsVIPPassActive() const;
    [[nodiscard]] ConfigOption GetActiveVIPConfig() const;
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> SavedExpiryTime() const;
    void ScheduleVIPPassExpiration();
    void HandleVIPPassExpired();
    // Steps after a paid purchase: the new expiry, for a new run its start and settings, then the news.
    void GrantPass();
    void OnVIPPassPurchased(bool isNewSubscription);
    void OnStorePurchaseCompleted(const IAP::OnIAPPurchaseCompletedSignal& signal);
    static Platform::Async::Task<> WaitForExpiry(std::weak_ptr<VIPController> controller,
                                                 Platform::Async::CancellationToken ct);

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    Platform::Reactive::ReactiveProperty<bool> isVIPPassActive_;
    ConfigOption vipConfig_;
    std::shared_ptr<Shop::IShopController> shopController_;
    std::shared_ptr<Time::ITimeController> timeController_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    Platform::Async::CancellationToken cancellationToken_;
    std::shared_ptr<IAP::IAPController> iapController_;
    Platform::Reactive::ReactiveProperty<Tarnwick::Common::Option<Platform::DateTime>> vipPassExpiryTime_;
    Platform::Reactive::ReactiveProperty<ConfigOption> activeConfig_;
    std::unique_ptr<Platform::Async::CancellationTokenSource> activeVIPPassExpirationHandler_;
    bool isInitialized_ = false;
    PurchasedEvent vipPassPurchased_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    Platform::Subscription storeCompletions_;
    // PurchaseVIP calls waiting for the shop: their store completion is theirs, not a lone one.
    int32_t waitingPurchases_ = 0;
};

}  // namespace Tarnwick::Quillmoor::VIP
