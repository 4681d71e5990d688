#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/IAP/StoreProduct.h"
#include "Quillmoor/Shop/IShopController.h"
#include "Quillmoor/Shop/IShopPurchaseHistory.h"
#include "Quillmoor/Shop/ShopConfigTables.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Ads {
class IAdLimitController;
}
namespace Tarnwick::Quillmoor::IAP {
class IAPController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
}

namespace Tarnwick::Quillmoor::Shop {

class IShopConfig;
class IShopSectionsController;
class ShopAggregate;
class ShopDefinition;
class ShopDefinitionFactory;
class ShopModel;
class ShopSection;

// Owns the live shop: builds it when the game context starts, rebuilds it at the first refresh of a new UTC
// day and otherwise restores the daily sections and the flash sale from the save, draws the six flash-sale
// items, writes the store's prices into the real-money units, and saves every unit after each change.
// Purchases are forwarded to the executor registered with it.
class ShopController : public IShopController,
                       public IShopPurchaseHistory,
                       public std::enable_shared_from_this<ShopController> {
public:
    using UnitList = std::vector<std::shared_ptr<ShopDataVariables>>;

    struct Dependencies {
        std::shared_ptr<ShopAggregate> shop;
        std::shared_ptr<ShopModel> model;
        std::shared_ptr<IAP::IAPController> store;
        std::shared_ptr<ShopDefinitionFactory> factory;
        std::shared_ptr<Items::IItemAggregate> items;
        std::shared_ptr<GameSave::IGameSaveController> saves;
        std::shared_ptr<Time::ITimeController> time;
        std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimits;
        ShopSectionTable sectionConfigs;
        ShopCatalogTable catalogConfigs;
        std::shared_ptr<IShopConfig> shopConfig;
        std::shared_ptr<IShopSectionsController> sections;
    };

    static constexpr const char* FlashSalesSection = "Flash Sales";
    static constexpr int FlashSaleItemCount = 6;

    explicit ShopController(Dependencies dependencies);
    ~ShopController() override;
    ShopController(const ShopController&) = delete;
    ShopController& operator=(const ShopController&) = delete;

    // Builds the shop, then waits for the store's prices; initialised afterwards even when a step failed
    // (the failure reaches the caller).
    virtual Platform::Async::Task<> Initialize(Platform::Async::CancellationToken ct);
    // Nothing before Initialize has ended or while a refresh runs.
    void RefreshShop();
    // Signal handlers: a failed refresh is logged, not thrown into the sender.
    void OnApplicationFocusGained();
    void OnPlayerLevelUp();

    Platform::Async::Task<ShopPurchaseResult> MakePurchase(std::shared_ptr<ShopDataVariables> unit,
                                                           Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Tarnwick::Common::Option<CatalogConfig> GetShopCatalogForSection(
        const IShopSectionConfig& section) const override;
    [[nodiscard]] Tarnwick::Common::Option<SectionConfig> GetShopSectionForCatalog(
        const IShopCatalogConfig& catalog) const override;
    [[nodiscard]] Tarnwick::Common::Option<SectionConfig> GetShopSectionConfig(
        std::string_view sectionId) const override;

    // False when the flash-sale advert limit is reached; otherwise counts one advert. Only a counted
    // advert lets the next RewardingFromFlashSaleRefreshAd redraw.
    bool RefreshFlashSaleAdConsume();
    void RewardingFromFlashSaleRefreshAd();

    void UpdateIAPProducts();
    Platform::Async::Task<> UpdateIAPProductsAsync(Platform::Async::CancellationToken ct);

    // Whether the player ever paid real money (a store unit, a legacy or a dynamic bundle).
    [[nodiscard]] bool HasSuccessfulPurchases() const override;

    // The purchase executor, not owned: it registers null before it goes.
    void RegisterInstance(IShopController* executor);

    // After every completed refresh, flash-sale redraw and save of the shop.
    [[nodiscard]] Platform::Event<>& OnShopUpdated() { return onShopUpdated_; }
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    [[nodiscard]] bool InitInProgress() const { return initInProgress_; }

protected:
    // For test doubles of the start sequence; such a double must not use the shop.
    ShopController();

private:
    void CreateShop(ShopDefinition& definition);
    void AddSections(ShopDefinition& definition);
    void PopulateSections(ShopDefinition& definition);
    void RefreshShop(ShopDefinition& definition, bool isInit);
    void HardRefreshShop(ShopDefinition& definition);
    void PopulateSectionsFromSave(ShopDefinition& definition);
    [[nodiscard]] UnitList CreateNewUnitsForSection(const ShopSection& section);
    void ShopUpdated(ShopDefinition& definition);
    void CreateFlashSales(UnitList& units);
    void ApplyProducts(const std::vector<IAP::StoreProduct>& products);
    [[nodiscard]] ShopDefinition& Definition() const;

    Dependencies deps_;
    IShopController* executor_ = nullptr;
    Platform::Event<> onShopUpdated_;
    Platform::Subscription storeUpdated_;
    Platform::Async::CancellationTokenSource lifetime_;
    bool isInitialized_ = false;
    bool initInProgress_ = false;
    bool flashSaleRedrawEarned_ = false;
};

}  // namespace Tarnwick::Quillmoor::Shop
