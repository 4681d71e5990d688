#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/Advertisement/AdConfigExtensions.h"
#include "Quillmoor/Shop/ShopData.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::Bundle {
class IBundleControllerReadOnly;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::IAP {
class IAPController;
class IAPProductAggregate;
}  // namespace Tarnwick::Quillmoor::IAP
namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::Localization {
class LocalizationAggregate;
}

namespace Tarnwick::Quillmoor::Shop {

class IShopConfig;
class ShopDataVariables;
class ShopDefinition;
class ShopModel;
class ShopSection;

// The shop's read-only queries over the live shop model, the unit definitions, the store's products, the
// ad configurations and the clock. Nothing is cached: every answer reflects the latest refresh and purchase.
// Units match by id ignoring letter case (ASCII), by bundle id exactly; "first" means first in section
// order, then in list order.
class ShopAggregate {
public:
    using UnitPtr = std::shared_ptr<ShopDataVariables>;
    using SectionPtr = std::shared_ptr<ShopSection>;

    static constexpr std::string_view FreeTerm = "Popups/Shop/Free";
    static constexpr std::string_view BuyTerm = "General/Buy";

    struct Dependencies {
        std::shared_ptr<Items::IItemAggregate> items;
        std::shared_ptr<IAP::IAPProductAggregate> products;
        std::shared_ptr<ShopModel> model;
        std::shared_ptr<Items::IItemSettingsAggregate> itemSettings;
        // Optional: without it every bundle unit counts as active and no bundle is due.
        std::shared_ptr<Bundle::IBundleControllerReadOnly> bundles;
        std::shared_ptr<Localization::LocalizationAggregate> localization;
        std::shared_ptr<GameSave::IGameSaveController> saves;
        std::shared_ptr<Time::ITimeController> time;
        std::shared_ptr<IAP::IAPController> store;
        Advertisement::AdConfigTable adConfigs;
        std::shared_ptr<IShopConfig> shopConfig;
    };

    explicit ShopAggregate(Dependencies dependencies);
    virtual ~ShopAggregate();

    // Lookups.
    [[nodiscard]] std::vector<UnitPtr> GetAllShopUnits() const;
    [[nodiscard]] virtual UnitPtr GetShopUnitData(std::string_view unitId) const;
    [[nodiscard]] UnitPtr GetShopUnitDataByBundleId(std::string_view bundleId) const;
    [[nodiscard]] Tarnwick::Common::Option<UnitPtr> GetBundleShopDataVariables(
        std::string_view bundleId) const;
    [[nodiscard]] virtual UnitPtr GetShopUnitForIAP(std::string_view productId) const;
    [[nodiscard]] virtual Tarnwick::Common::Option<ShopData> GetShopUnitSettings(
        std::string_view unitId) const;
    // Of the unit of that id: none, "" and 0 when no unit has it.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetCurrencyCode(std::string_view unitId) const;
    [[nodiscard]] std::string GetItemId(std::string_view unitId) const;
    [[nodiscard]] int32_t GetShopUnitBundleItemCount(std::string_view unitId) const;
    [[nodiscard]] std::string GetProductIdByBundleId(std::string_view bundleId) const;
    [[nodiscard]] bool ContainsResources(std::string_view unitId) const;
    [[nodiscard]] bool IsIAP(const ShopDataVariables& unit) const;
    [[nodiscard]] bool IsActive(const ShopDataVariables& unit) const;
    [[nodiscard]] std::shared_ptr<ShopDefinition> GetShopDefinition(std::string_view shopId = {}) const;
    [[nodiscard]] Tarnwick::Common::Option<SectionPtr> GetSection(std::string_view sectionId) const;
    // The section's own list (changes reach the model), or a new empty list.
    [[nodiscard]] std::vector<UnitPtr> GetSectionUnits(std::string_view sectionId) const;
    // The offered item ids of the units now in a section, in section order.
    [[nodiscard]] virtual std::vector<std::string> GetSectionUnitItemIds(std::string_view sectionId) const;
    [[nodiscard]] Tarnwick::Common::Option<SectionPtr> GetSectionForUnit(const ShopDataVariables& unit) const;
    // "" with a warning for a unit no section holds.
    [[nodiscard]] virtual std::string GetCategoryNameForUnit(const ShopDataVariables& unit) const;

    // Prices and purchasability.
    // The current price, buy-count pricing included, within [0, INT32_MAX].
    [[nodiscard]] virtual float GetCost(const ShopDataVariables& unit) const;
    // 0 when no unit has the id.
    [[nodiscard]] float GetCost(std::string_view unitId) const;
    // False when no unit has the id.
    [[nodiscard]] bool IsFree(std::string_view unitId) const;
    [[nodiscard]] virtual std::string GetLocalizedCost(const ShopDataVariables& unit) const;
    // The store's price text of the unit selling that bundle; the fallback text before the store answers or
    // when nobody sells it.
    [[nodiscard]] std::string GetLocalizedBundleCost(std::string_view bundleId) const;
    [[nodiscard]] std::string GetFallbackCostText() const;
    [[nodiscard]] static bool IsInStock(const ShopDataVariables& unit);
    [[nodiscard]] bool CanPurchase(const ShopDataVariables& unit) const;
    [[nodiscard]] bool IsIAPAvailableForPurchase(const ShopDataVariables& unit) const;
    [[nodiscard]] static bool HasPurchaseLimit(const ShopDataVariables& unit);
    [[nodiscard]] static bool CanPurchaseWithResources(std::string_view unitId);
    // In the shop the gem flash price when it is 1 or more, else the coin flash price; outside the shop
    // the item's sell price.
    [[nodiscard]] virtual int32_t GetSellPrice(std::string_view itemId, bool inShop = false) const;
    [[nodiscard]] bool IsProductPurchasableWithAd(const ShopDataVariables& unit) const;
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlacementNameForAdProduct(
        const ShopDataVariables& unit) const;
    // "Popups/Shop/Items/<name>", or the item's name term when that one has no text.
    [[nodiscard]] std::string GetBuyPopupTitleId(const ShopDataVariables& unit) const;

    // Time.
    [[nodiscard]] static Platform::DateTime EndOfDay(Platform::DateTime time);
    // The next UTC midnight.
    [[nodiscard]] Platform::DateTime GetNextUpdateTime() const;
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetTimeOfNextChangeInShop() const;
    // No shop sub-save, no last reset time, or that time on another UTC date than now.
    [[nodiscard]] bool DoesShopNeedHardReset() const;

protected:
    // For readers' test doubles that answer the virtual queries themselves; the rest must not be called.
    ShopAggregate();

private:
    [[nodiscard]] const std::vector<SectionPtr>* Sections() const;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Advertisement::IAdConfig>> AdConfigOf(
        const ShopDataVariables& unit) const;

    Dependencies deps_;
};

}  // namespace Tarnwick::Quillmoor::Shop
