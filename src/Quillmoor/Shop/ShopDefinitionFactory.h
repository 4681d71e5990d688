#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Core/Random.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/IAP/StoreProduct.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Shop {

class IReadOnlyShopData;
class IShopCatalogItemConfig;
class IShopSectionConfig;
class ShopDataVariables;
class ShopDefinition;

// Makes shop units from each kind of source (unit definitions, items, catalogue entries) and new shop
// definitions. Generator and chest prices are drawn from a generator of its own.
class ShopDefinitionFactory {
public:
    using Inject =
        Platform::Di::Inject<Items::IItemSettingsAggregate, Items::IItemAggregate, Time::ITimeController>;
    using UnitPtr = std::shared_ptr<ShopDataVariables>;

    static constexpr const char* FlashSalesSection = "Flash Sales";
    static constexpr const char* Coins = "SC";
    static constexpr const char* Gems = "HC";
    static constexpr const char* RealMoney = "RC";

    ShopDefinitionFactory(std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
                          std::shared_ptr<Items::IItemAggregate> items,
                          std::shared_ptr<Time::ITimeController> time);
    ShopDefinitionFactory(std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
                          std::shared_ptr<Items::IItemAggregate> items,
                          std::shared_ptr<Time::ITimeController> time, uint64_t seed);

    // No sections; made now by the game clock, next refresh at the following UTC midnight.
    [[nodiscard]] std::shared_ptr<ShopDefinition> CreateShopDefinition() const;
    [[nodiscard]] UnitPtr CreateShopModel(const IReadOnlyShopData& definition);
    // A flash-sale style unit of the item: five in stock.
    [[nodiscard]] UnitPtr CreateShopModelFromItemData(const Gameplay::Data::ItemData& item);
    // None for an entry naming no item, or (logged) one with an unknown price type.
    [[nodiscard]] Tarnwick::Common::Option<UnitPtr> CreateProduct(const IShopCatalogItemConfig& entry,
                                                                  const IShopSectionConfig& section);
    // The item's flash-sale price: in gems when allowed and the item has a gem price, else in coins.
    [[nodiscard]] static std::pair<int32_t, std::string> GetItemSellPrice(
        const Gameplay::Data::ItemData& item, bool useGemPrice);
    static void PopulateProductModelWithIAPProduct(const IAP::StoreProduct& product, ShopDataVariables& unit);

private:
    [[nodiscard]] int32_t DrawGeneratorPrice(int32_t highestInclusive);

    std::shared_ptr<Items::IItemSettingsAggregate> itemSettings_;
    std::shared_ptr<Items::IItemAggregate> items_;
    std::shared_ptr<Time::ITimeController> time_;
    Platform::Random random_;
};

}  // namespace Tarnwick::Quillmoor::Shop
