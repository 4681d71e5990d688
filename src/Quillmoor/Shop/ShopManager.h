#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Services/Store/StoreEnums.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Shop/IShopController.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Bundle {
class IBundleController;
class IBundleControllerReadOnly;
}  // namespace Tarnwick::Quillmoor::Bundle
namespace Tarnwick::Quillmoor::DynamicBundles {
class IDynamicBundleController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::IAP {
class IAPController;
class OnDeferredIAPPurchaseCompletedSignal;
}  // namespace Tarnwick::Quillmoor::IAP
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
class ItemSpriteCatalog;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::PlayerResources {
class IPlayerResourceProvider;
class IResourceController;
class IResourceManager;
class NativePlayerRewardManager;
}  // namespace Tarnwick::Quillmoor::PlayerResources
namespace Tarnwick::Quillmoor::PlayerResources::Rewards {
class IApplyPlayerRewardCommand;
}
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionController;
class ITransactionEventFactory;
}  // namespace Tarnwick::Quillmoor::Transaction
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Shop {

class IShopAnalyticsController;
class IShopConfig;
class IShopFlowController;
class ShopAggregate;
class ShopController;
class ShopSection;

// Runs every purchase of a shop unit: coins and gems, store purchases and bundle units among them. One
// purchase at a time; the unit given is the one checked, paid and counted, and it must be held by a shop
// section. Store units are granted by the store's completion, never here.
class ShopManager : public Platform::Engine::Component, public IShopController, public IShopManager {
public:
    using UnitPtr = std::shared_ptr<ShopDataVariables>;
    using Reason = Platform::Services::Store::PurchaseFailureReason;
    // Unit id and the id of its section.
    using PurchaseCompleteArgs = std::pair<std::string, std::string>;

    static ShopManager* instance;
    static constexpr const char* bundleCategoryName = "Bundles";
    static constexpr const char* DeferredPurchaseContext = "DeferredPurchase";

    struct Services {
        std::shared_ptr<Bundle::IBundleController> bundles;
        std::shared_ptr<GameSave::IGameSaveController> saves;
        std::shared_ptr<Items::IItemSettingsAggregate> itemSettings;
        std::shared_ptr<PlayerResources::IPlayerResourceProvider> resources;
        std::shared_ptr<IAP::IAPController> store;
        std::shared_ptr<IShopConfig> shopConfig;
        std::shared_ptr<PlayerResources::NativePlayerRewardManager> rewardManager;
        std::shared_ptr<ShopAggregate> shop;
        std::shared_ptr<ShopController> shopController;
        std::shared_ptr<Platform::Di::SignalBus> signalBus;
        std::shared_ptr<Transaction::ITransactionController> transactions;
        std::shared_ptr<Transaction::ITransactionEventFactory> transactionEvents;
        std::shared_ptr<IShopFlowController> flow;
        std::shared_ptr<IShopAnalyticsController> analytics;
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots;
        std::shared_ptr<UIBlock::IUIBlockController> uiBlocks;
        std::shared_ptr<DynamicBundles::IDynamicBundleController> dynamicBundles;
        std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand> applyRewards;
        // Not bound until the bundle offers land: no saved bundle, no definition.
        std::shared_ptr<Bundle::IBundleControllerReadOnly> bundleViews;
        // Pays the coins and gems of a purchase with its spend record.
        std::shared_ptr<PlayerResources::IResourceController> resourceController;
        // The gift box an item of a purchase goes into.
        std::shared_ptr<Board::IItemManager> itemManager;
        // Pays the coins, gems and energy a shop unit includes, with their flyers.
        std::shared_ptr<PlayerResources::IResourceManager> resourceManager;
        // Whether the board shows: a gift flies into the box only then.
        std::shared_ptr<UI::IInfoManager> infoManager;
    };

    ShopManager();
    ~ShopManager() override;

    void Setup(std::shared_ptr<Bundle::IBundleController> bundles,
               std::shared_ptr<GameSave::IGameSaveController> saves,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
               std::shared_ptr<PlayerResources::IPlayerResourceProvider> resources,
               std::shared_ptr<IAP::IAPController> store, std::shared_ptr<IShopConfig> shopConfig,
               std::shared_ptr<PlayerResources::NativePlayerRewardManager> rewardManager,
               std::shared_ptr<ShopAggregate> shop, std::shared_ptr<ShopController> shopController,
               std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<Transaction::ITransactionController> transactions,
               std::shared_ptr<Transaction::ITransactionEventFactory> transactionEvents,
               std::shared_ptr<IShopFlowController> flow, std::shared_ptr<IShopAnalyticsController> analytics,
               std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots,
               std::shared_ptr<UIBlock::IUIBlockController> uiBlocks,
               std::shared_ptr<DynamicBundles::IDynamicBundleController> dynamicBundles,
               std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand> applyRewards,
               std::shared_ptr<Bundle::IBundleControllerReadOnly> bundleViews,
               std::shared_ptr<PlayerResources::IResourceController> resourceController = nullptr,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr,
               std::shared_ptr<PlayerResources::IResourceManager> resourceManager = nullptr,
               std::shared_ptr<UI::IInfoManager> infoManager = nullptr);
    using SetupMethod = void (ShopManager::*)(
        std::shared_ptr<Bundle::IBundleController>, std::shared_ptr<GameSave::IGameSaveController>,
        std::shared_ptr<Items::IItemSettingsAggregate>,
        std::shared_ptr<PlayerResources::IPlayerResourceProvider>, std::shared_ptr<IAP::IAPController>,
        std::shared_ptr<IShopConfig>, std::shared_ptr<PlayerResources::NativePlayerRewardManager>,
        std::shared_ptr<ShopAggregate>, std::shared_ptr<ShopController>,
        std::shared_ptr<Platform::Di::SignalBus>, std::shared_ptr<Transaction::ITransactionController>,
        std::shared_ptr<Transaction::ITransactionEventFactory>, std::shared_ptr<IShopFlowController>,
        std::shared_ptr<IShopAnalyticsController>, std::shared_ptr<Tarnwick::UI::IUIRootController>,
        std::shared_ptr<UIBlock::IUIBlockController>,
        std::shared_ptr<DynamicBundles::IDynamicBundleController>,
        std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand>,
        std::shared_ptr<Bundle::IBundleControllerReadOnly>,
        std::shared_ptr<PlayerResources::IResourceController>, std::shared_ptr<Board::IItemManager>,
        std::shared_ptr<PlayerResources::IResourceManager>, std::shared_ptr<UI::IInfoManager>);
    // Every service is optional so a context still missing one starts; a purchase then fails with an error.
    using InjectMethod = Platform::Di::InjectMethod<
        static_cast<SetupMethod>(&ShopManager::Setup), Platform::Di::Optional<Bundle::IBundleController>,
        Platform::Di::Optional<GameSave::IGameSaveController>,
        Platform::Di::Optional<Items::IItemSettingsAggregate>,
        Platform::Di::Optional<PlayerResources::IPlayerResourceProvider>,
        Platform::Di::Optional<IAP::IAPController>, Platform::Di::Optional<IShopConfig>,
        Platform::Di::Optional<PlayerResources::NativePlayerRewardManager>,
        Platform::Di::Optional<ShopAggregate>, Platform::Di::Optional<ShopController>,
        Platform::Di::Optional<Platform::Di::SignalBus>,
        Platform::Di::Optional<Transaction::ITransactionController>,
        Platform::Di::Optional<Transaction::ITransactionEventFactory>,
        Platform::Di::Optional<IShopFlowController>, Platform::Di::Optional<IShopAnalyticsController>,
        Platform::Di::Optional<Tarnwick::UI::IUIRootController>,
        Platform::Di::Optional<UIBlock::IUIBlockController>,
        Platform::Di::Optional<DynamicBundles::IDynamicBundleController>,
        Platform::Di::Optional<PlayerResources::Rewards::IApplyPlayerRewardCommand>,
        Platform::Di::Optional<Bundle::IBundleControllerReadOnly>,
        Platform::Di::Optional<PlayerResources::IResourceController>,
        Platform::Di::Optional<Board::IItemManager>,
        Platform::Di::Optional<PlayerResources::IResourceManager>, Platform::Di::Optional<UI::IInfoManager>>;

    // Registers as the shop's purchase executor and listens for deferred store purchases.
    void PostSetup();

    Platform::Async::Task<ShopPurchaseResult> MakePurchase(UnitPtr unit,
                                                           Platform::Async::CancellationToken ct) override;
    // `userAction` replaces the user action of a coins or gems purchase's spend record. Virtual for the
    // test doubles of the offers that buy through the scene's shop.
    Platform::Async::Task<ShopPurchaseResult> MakePurchase(UnitPtr unit,
                                                           Tarnwick::Common::Option<std::string> userAction,
                                                           Platform::Async::CancellationToken ct) override;
    // The screens' and offers' entry: a store unit whose product the store does not know shows the
    // server-disconnected popup first.
    Platform::Async::Task<ShopPurchaseResult> Buy(UnitPtr unit,
                                                  Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<ShopPurchaseResult> BuyPopupItem(UnitPtr unit,
                                                           Platform::Async::CancellationToken ct);
    [[nodiscard]] std::vector<UnitPtr> FlashShopDatas() const;

    // ShopController answers these; here they only say so.
    [[nodiscard]] Tarnwick::Common::Option<CatalogConfig> GetShopCatalogForSection(
        const IShopSectionConfig& section) const override;
    [[nodiscard]] Tarnwick::Common::Option<SectionConfig> GetShopSectionForCatalog(
        const IShopCatalogConfig& catalog) const override;
    [[nodiscard]] Tarnwick::Common::Option<SectionConfig> GetShopSectionConfig(
        std::string_view sectionId) const override;

    // "IAP/Errors/<reason>", or the server-disconnected term for a value without a name.
    [[nodiscard]] static std::string GetPurchaseFailureErrorTextID(Reason reason);
    [[nodiscard]] static std::string GetPurchaseFailureServerDisconnectedErrorTextID();
    // Ends when the failure popup has hidden.
    Platform::Async::Task<> ShowPurchaseFailedPopup(std::string term, Platform::Async::CancellationToken ct);
    void HandleDeferredIAPPurchaseCompleted(const IAP::OnDeferredIAPPurchaseCompletedSignal& signal);

    // Once per completed purchase.
    [[nodiscard]] Platform::Event<const PurchaseCompleteArgs&>& PurchaseComplete() {
        return purchaseComplete_;
    }
    [[nodiscard]] bool IsPurchaseRunning() const { return purchaseRunning_; }

    // Pictures other screens read through the instance.
    Platform::Ui::SpritePtr experienceSprite;
    Platform::Ui::SpritePtr coinSprite;
    Platform::Ui::SpritePtr gemSprite;
    [[nodiscard]] Platform::Ui::SpritePtr CoinSprite() const override { return coinSprite; }
    [[nodiscard]] Platform::Ui::SpritePtr GemSprite() const override { return gemSprite; }
    Platform::Ui::SpritePtr cashSprite;
    Platform::Ui::SpritePtr energySprite;
    Platform::Ui::SpritePtr emptySprite;
    std::shared_ptr<UI::SpriteCatalog> ShopSpriteCatalog;
    std::shared_ptr<Items::ItemSpriteCatalog> ItemSpriteCatalog;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class StoreOutcome { Failed, Bought, Deferred };

    Platform::Async::Task<ShopPurchaseResult> RunPurchase(UnitPtr unit,
                                                          Tarnwick::Common::Option<std::string> userAction,
                                                          Platform::Async::CancellationToken ct);
    Platform::Async::Task<bool> HandleEnoughVirtualCurrencyResources(const ShopDataVariables& unit,
                                                                     int32_t price,
                                                                     Platform::Async::CancellationToken ct);
    // Pays a coins or gems price with the purchase's record in one write; any other purchase is only
    // recorded. False when the balance is short or the save refused the payment.
    bool ReduceResources(const ShopDataVariables& unit, int32_t price,
                         const Tarnwick::Common::Option<std::string>& userAction);
    Platform::Async::Task<StoreOutcome> PurchaseFromStore(UnitPtr unit,
                                                          Platform::Async::CancellationToken ct);
    void RewardShopUnit(const ShopDataVariables& unit);
    Platform::Async::Task<> RewardShopUnitBundle(const ShopDataVariables& unit,
                                                 Platform::Async::CancellationToken ct);
    void MarkBundleBought(const ShopDataVariables& unit);
    void CountPurchase(ShopDataVariables& unit, const std::string& sectionId);
    // The section holding this very unit.
    [[nodiscard]] std::shared_ptr<ShopSection> SectionHolding(const ShopDataVariables& unit) const;
    [[nodiscard]] std::string PriceTextOf(const std::string& productId) const;

    Services services_;
    bool setUp_ = false;
    bool purchaseRunning_ = false;
    // Store purchases deferred in this game context, by product id, waiting for their completion.
    std::map<std::string, std::vector<UnitPtr>> deferredUnits_;
    Platform::Event<const PurchaseCompleteArgs&> purchaseComplete_;
    Platform::Subscription deferredCompletions_;
    Platform::Async::CancellationTokenSource lifetime_;
};

}  // namespace Tarnwick::Quillmoor::Shop
