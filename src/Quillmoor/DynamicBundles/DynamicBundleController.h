/*
 * Declares the controller that keeps the set of running limited-time offers and sells them.
 * DynamicBundleFlowController asks it for active and unseen bundles at idle points, and the popup
 * it opens is handed the same controller. The getter does the starting and expiring itself, so
 * asking for the active bundles is a change of state and not a plain read. Listeners learn of
 * those changes through the three events, and the rest of the game through one signal on the bus.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IGameSaveCommand;
}  // namespace Tarnwick::Quillmoor::GameSave
namespace Tarnwick::Quillmoor::IAP {
class OnIAPPurchaseCompletedSignal;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopContentProviderController;
class IShopManager;
class ShopAggregate;
}  // namespace Tarnwick::Quillmoor::Shop

namespace Tarnwick::Quillmoor::DynamicBundles {

class IGlobalDynamicBundleConfig;
class IReadOnlyDynamicBundleSave;

// Decides which listed offers run. Every change happens when the active bundles are asked for: first the
// offers past their end expire, then the listed ones that are off cooldown, defined and allowed by level
// start. Without "DynamicBundleSettings" dynamic bundles are off. A paid store purchase of a running offer
// that no Buy waits for (completed late, or at a later start) still marks it bought.
class DynamicBundleController final : public IDynamicBundleController,
                                      public std::enable_shared_from_this<DynamicBundleController> {
public:
    using Definitions = std::vector<DynamicBundleDataConfig>;
    using SettingsOption = Tarnwick::Common::Option<std::shared_ptr<const IGlobalDynamicBundleConfig>>;
    using Interfaces = Platform::Di::Interfaces<IDynamicBundleController>;
    using Inject =
        Platform::Di::Inject<Platform::Di::Optional<Definitions>, Platform::Di::Optional<SettingsOption>,
                             Platform::Di::SignalBus, GameSave::IGameSaveController, Time::ITimeController,
                             PlayerLevel::IPlayerLevelAggregate, Shop::IShopContentProviderController,
                             Shop::ShopAggregate, Platform::Di::Lazy<Shop::IShopManager>>;

    // Parameters follow the order of the Inject list above, so the two have to change together.
    // The definitions and the settings are marked Optional there, which means those pointers can
    // be absent; the settings can also be present as an empty option.
    DynamicBundleController(
        std::shared_ptr<Definitions> settingsCollection,
        std::shared_ptr<SettingsOption> globalDynamicBundleConfig,
        std::shared_ptr<Platform::Di::SignalBus> signalBus,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Time::ITimeController> timeController,
        std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
        std::shared_ptr<Shop::IShopContentProviderController> shopContentProviderController,
        std::shared_ptr<Shop::ShopAggregate> shopAggregate,
        Platform::Di::Lazy<Shop::IShopManager> shopManager);
    ~DynamicBundleController() override;
    // A copy would carry its own waitingPurchases_ and event lists, so one purchase could look
    // claimed in one object and unclaimed in the other.
    DynamicBundleController(const DynamicBundleController&) = delete;
    DynamicBundleController& operator=(const DynamicBundleController&) = delete;

    // The reference points into this object, so whoever keeps it must not outlive the controller.
    [[nodiscard]] StartedEvent& BundleStarted() override { return bundleStarted_; }
    [[nodiscard]] ExpiredEvent& BundleExpired() override { return bundleExpired_; }
    [[nodiscard]] BoughtEvent& BundleBought() override { return bundleBought_; }

    // Has to run before AvailableBundleIdentifiers means anything, since the listed ids are read
    // here and not taken by the constructor.
    void Initialize() override;
    // While the shop works on the purchase, its identifier is counted in waitingPurchases_, which
    // stops the store completion from being handled a second time as a lone one.
    [[nodiscard]] Platform::Async::Task<DynamicBundlePurchaseResult> Buy(
        std::shared_ptr<const IDynamicBundle> bundle, Platform::Async::CancellationToken ct) override;
    // Not const, because the expire and start passes run on the way to the answer; two calls in a
    // row can return different lists.
    [[nodiscard]] std::vector<std::shared_ptr<const IDynamicBundle>> GetActiveBundles() override;
    // Const, so a lookup cannot start or expire an offer. The Option makes the caller deal with an
    // id that has no definition.
    [[nodiscard]] Tarnwick::Common::Option<DynamicBundleDataConfig> GetBundleConfig(
        std::string_view id) const override;
    [[nodiscard]] bool HasUnseenBundles() override;
    void MarkBundlesAsSeen() override;

    // False without "DynamicBundleSettings".
    [[nodiscard]] bool IsEnabled() const { return globalDynamicBundleConfig_ != nullptr; }
    // The listed ids read at Initialize.
    [[nodiscard]] const std::vector<std::string>& AvailableBundleIdentifiers() const {
        return availableBundleIdentifiers_;
    }

private:
    using EntryPtr = std::shared_ptr<const IReadOnlyDynamicBundleSave>;

    // Returned by value, so a pass can walk its own list while Modify changes the save.
    [[nodiscard]] std::vector<EntryPtr> SavedEntries() const;
    // Both passes; one PlayerStateChangedSignal when either changed anything.
    void UpdateBundles();
    // The result of each pass tells UpdateBundles whether to send the signal. Call both passes
    // before combining the results: ExpireBundles() || StartBundles() would skip the start pass
    // whenever something had expired.
    [[nodiscard]] bool ExpireBundles();
    [[nodiscard]] bool StartBundles();
    // Taking now as a parameter lets one pass judge all its entries against the same instant.
    [[nodiscard]] bool IsOnCooldown(const IReadOnlyDynamicBundleSave& entry, Platform::DateTime now) const;
    [[nodiscard]] bool IsAvailable(std::string_view identifier) const;
    [[nodiscard]] bool IsActiveSaved(std::string_view identifier) const;
    void Modify(GameSave::IGameSaveCommand& command);
    void MarkBought(const std::string& identifier);
    void FirePlayerStateChanged();
    // With a count of 1 for the signal's offer, the completion belongs to that Buy; with no count
    // it is a lone one and the offer is marked bought here.
    void OnStorePurchaseCompleted(const IAP::OnIAPPurchaseCompletedSignal& signal);

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<const IGlobalDynamicBundleConfig> globalDynamicBundleConfig_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    Definitions settingsCollection_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<Time::ITimeController> timeController_;
    std::shared_ptr<Shop::IShopContentProviderController> shopContentProviderController_;
    std::shared_ptr<Shop::ShopAggregate> shopAggregate_;
    StartedEvent bundleStarted_;
    ExpiredEvent bundleExpired_;
    BoughtEvent bundleBought_;
    std::vector<std::string> availableBundleIdentifiers_;
    Platform::Di::Lazy<Shop::IShopManager> shopManager_;
    // Members are destroyed in reverse order, so this subscription is released before the events
    // and services declared above it.
    Platform::Subscription storeCompletions_;
    // Buy calls waiting for the shop, by identifier: their store completion is theirs, not a lone one.
    std::map<std::string, int32_t, std::less<>> waitingPurchases_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
