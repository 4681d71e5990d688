/*
 * Turns shop rows, items and catalogue entries into new ShopDataVariables units, and creates the
 * empty shop that will hold them. A row usually brings its own price, an item is priced from its
 * settings or by a random draw, and a catalogue entry starts as an item unit whose stock and price
 * are then replaced. Real-money units start at 0 and are completed once the store's product is
 * known. The price draws share one generator, so the order of calls affects the results.
 */
#include "Quillmoor/Shop/ShopDefinitionFactory.h"

#include <stdexcept>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Shop/IReadOnlyShopData.h"
#include "Quillmoor/Shop/IShopCatalogItemConfig.h"
#include "Quillmoor/Shop/IShopSectionConfig.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopDefinition.h"
#include "Quillmoor/Shop/ShopTime.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Text = Tarnwick::Common::Option<std::string>;

// Null services are refused at construction, which is why the methods below use them without a
// check.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* what) {
    if (!value) {
        throw std::invalid_argument(std::string("ShopDefinitionFactory needs ") + what);
    }
    return value;
}

Text CodeOrNone(const std::string& code) {
    return code.empty() ? Text() : Text(code);
}

}  // namespace

ShopDefinitionFactory::ShopDefinitionFactory(std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
                                             std::shared_ptr<Items::IItemAggregate> items,
                                             std::shared_ptr<Time::ITimeController> time)
    : ShopDefinitionFactory(std::move(itemSettings), std::move(items), std::move(time),
                            Platform::Random::Shared().NextUInt64()) {}

ShopDefinitionFactory::ShopDefinitionFactory(std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
                                             std::shared_ptr<Items::IItemAggregate> items,
                                             std::shared_ptr<Time::ITimeController> time, uint64_t seed)
    : itemSettings_(Required(std::move(itemSettings), "the item settings")),
      items_(Required(std::move(items), "the item service")),
      time_(Required(std::move(time), "the clock")),
      random_(seed) {}

std::shared_ptr<ShopDefinition> ShopDefinitionFactory::CreateShopDefinition() const {
    // The clock is read once so that both times belong to the same day; with two reads around
    // midnight the refresh could fall a day late.
    const Platform::DateTime now = time_->CurrentUtc();
    return std::make_shared<ShopDefinition>(now, ShopTime::EndOfDay(now));
}

int32_t ShopDefinitionFactory::DrawGeneratorPrice(int32_t highestInclusive) {
    // The upper end of the range is excluded, hence the + 1: an argument of 399 gives 200 to 399.
    return random_.Range(200, highestInclusive + 1);
}

ShopDefinitionFactory::UnitPtr ShopDefinitionFactory::CreateShopModel(const IReadOnlyShopData& definition) {
    // Stays null for a row without an item or with an unknown id. The unit is still made, and a
    // flash-sale row then uses its own prices.
    const auto item = definition.ItemId().empty()
                          ? nullptr
                          : itemSettings_->GetItemSettings(definition.ItemId()).GetOrElse(nullptr);
    std::string code;
    int32_t amount = 0;
    if (item && definition.Category() == FlashSalesSection) {
        if (item->IsSpawner() || item->IsChest()) {
            code = Gems;
            amount = DrawGeneratorPrice(399);
        } else {
            std::tie(amount, code) = GetItemSellPrice(*item, true);
        }
    } else if (definition.GemPrice() != 0) {
        // Gems win over coins: GemPrice 30 with Price 500 gives 30 gems. With both at zero the
        // code stays empty and the unit has no currency.
        code = Gems;
        amount = definition.GemPrice();
    } else if (definition.Price() != 0) {
        code = Coins;
        amount = definition.Price();
    }
    auto unit = std::make_shared<ShopDataVariables>();
    unit->CurrencyCode = definition.IsIAP() ? Text(RealMoney) : CodeOrNone(code);
    unit->CurrencyAmount = definition.IsIAP() ? 0.0F : static_cast<float>(amount);
    unit->itemCount = definition.ItemCount();
    // The last positive of gems, coins and energy is the pack's amount.
    for (const int32_t resource :
         {definition.IncludesGems(), definition.IncludesCoins(), definition.IncludesEnergy()}) {
        if (resource > 0) {
            // With 50 gems, 1000 coins and no energy, the count becomes 50 and then ends at 1000.
            unit->itemCount = resource;
        }
    }
    unit->shopDataName = definition.Identifier();
    unit->itemDataName = definition.ItemId();
    // Holds a value even when the row's text is empty, whereas a unit made from an item leaves
    // bundleId at none.
    unit->bundleId = definition.BundleSettingsId();
    unit->productId = std::string();
    unit->buyTimes = 0;
    unit->itemsRemaining = definition.ItemCount();
    unit->IsInfinite = definition.IsIAP() || definition.IsInfinite();
    return unit;
}

ShopDefinitionFactory::UnitPtr ShopDefinitionFactory::CreateShopModelFromItemData(
    const Gameplay::Data::ItemData& item) {
    auto unit = std::make_shared<ShopDataVariables>();
    unit->shopDataName = item.GetId();
    unit->itemDataName = item.GetId();
    unit->productId = std::string();
    if (item.IsSpawner() || item.IsChest()) {
        unit->CurrencyCode = Text(Gems);
        // Here 400 itself can be drawn, unlike for a flash-sale row in CreateShopModel.
        unit->CurrencyAmount = static_cast<float>(DrawGeneratorPrice(400));
    } else {
        // Apart from spawners and chests, only spawner fragments can cost gems here; for other
        // items a gem price is ignored.
        const auto [amount, code] = GetItemSellPrice(item, items_->IsItemTypeSpawnerFragment(item.Type()));
        unit->CurrencyCode = Text(code);
        unit->CurrencyAmount = static_cast<float>(amount);
    }
    unit->itemCount = 5;
    unit->itemsRemaining = 5;
    unit->buyTimes = 0;
    unit->IsInfinite = false;
    return unit;
}

// Returns none for an entry that cannot become a unit: silently when its item is unknown, with a
// logged error when its price type is.
Tarnwick::Common::Option<ShopDefinitionFactory::UnitPtr> ShopDefinitionFactory::CreateProduct(
    const IShopCatalogItemConfig& entry, const IShopSectionConfig& section) {
    const auto item = itemSettings_->GetItemSettings(entry.Identifier()).GetOrElse(nullptr);
    if (!item) {
        return {};
    }
    const char* code = nullptr;
    switch (entry.PriceType()) {
        case ShopCatalogPriceType::Free:
        case ShopCatalogPriceType::Coins:
            code = Coins;
            break;
        case ShopCatalogPriceType::Gems:
            code = Gems;
            break;
    }
    // The switch has no default, so a number outside the enumeration arrives here with no code.
    if (code == nullptr) {
        TWDebug::LogError("Shop catalogue entry " + entry.Identifier() + " of section " +
                          section.Identifier() + " has the unknown price type " +
                          std::to_string(static_cast<int32_t>(entry.PriceType())) + "; it is left out");
        return {};
    }
    // Supplies the names and the zero purchase count. For a spawner or chest this also uses up one
    // random draw, although the price is replaced below.
    auto unit = CreateShopModelFromItemData(*item);
    const auto limit = section.PurchaseLimit();
    // Without a limit the unit is endless and both counts are 0, so IsInfinite has to be read
    // before itemsRemaining. A limit of 3 gives 3 and 3.
    unit->IsInfinite = !limit.HasValue();
    unit->itemCount = limit.GetOrElse(0);
    unit->itemsRemaining = unit->itemCount;
    unit->CurrencyCode = Text(code);
    const int32_t flashPrice = code == Gems ? item->FlashSalePriceGems : item->FlashSalePrice;
    // The entry's own amount wins, even when it is 0; the item's flash price only fills in for a
    // missing one.
    unit->CurrencyAmount = static_cast<float>(entry.PriceAmount().GetOrElse(flashPrice));
    return unit;
}

// An item at 40 gems and 900 coins gives 40 gems when useGemPrice is true and 900 coins otherwise.
// Without a positive gem price the answer is coins in both cases.
std::pair<int32_t, std::string> ShopDefinitionFactory::GetItemSellPrice(const Gameplay::Data::ItemData& item,
                                                                        bool useGemPrice) {
    if (useGemPrice && item.FlashSalePriceGems > 0) {
        return {item.FlashSalePriceGems, Gems};
    }
    return {item.FlashSalePrice, Coins};
}

// Completes the unit in place, so every holder of the shared record sees the store's price.
// Repeating the call overwrites the same four members and leaves stock and purchase count alone.
void ShopDefinitionFactory::PopulateProductModelWithIAPProduct(const IAP::StoreProduct& product,
                                                               ShopDataVariables& unit) {
    unit.productId = product.definition.id;
    unit.CurrencyCode = Text(RealMoney);
    unit.CurrencyAmount = static_cast<float>(IAP::IAPProductAggregate::GetPrice(product));
    unit.IsInfinite = true;
}

}  // namespace Tarnwick::Quillmoor::Shop
