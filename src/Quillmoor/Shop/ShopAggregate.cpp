/*
 * Answers questions about shop units by joining two sources: the live sections reached through
 * Sections(), whose units carry state such as buy count and remaining stock, and the definition
 * table searched by FindShopData, which carries configured pricing and ad ids. Lookups by id walk
 * the sections and hand back shared pointers to the live units; price, stock and ad queries then
 * start from such a unit. While the model has no definition, the lookups give an empty result. The
 * constructor checks the required services once, so the queries use them without testing again,
 * whereas the optional bundle controller is tested before use.
 */
#include "Quillmoor/Shop/ShopAggregate.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/AsciiCase.h"
#include "Quillmoor/Advertisement/IAdConfig.h"
#include "Quillmoor/Board/ItemPriceDefinition.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyShopSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/Shop/IShopConfig.h"
#include "Quillmoor/Shop/ShopConfigExtensions.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopDefinition.h"
#include "Quillmoor/Shop/ShopDefinitionFactory.h"
#include "Quillmoor/Shop/ShopModel.h"
#include "Quillmoor/Shop/ShopPrice.h"
#include "Quillmoor/Shop/ShopTime.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::EqualsIgnoreAsciiCase;
using Text = Tarnwick::Common::Option<std::string>;

// The smallest positive float: below it a price is zero.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// No nonzero float has a magnitude below kEpsilon, so only 0 and -0 pass; a price of 0.01 is not
// free.
bool IsZero(float value) {
    return std::fabs(value) < kEpsilon;
}

// False for a unit without a currency code. The comparison is exact, letter case included, unlike
// the matching of unit ids.
bool HasCode(const ShopDataVariables& unit, std::string_view code) {
    return unit.CurrencyCode.Exists([&](const std::string& value) { return value == code; });
}

// Turns a missing service into an exception at construction instead of a null dereference in a
// later query; a null clock gives "ShopAggregate needs the clock".
template <class T>
void Require(const std::shared_ptr<T>& value, const char* what) {
    if (!value) {
        throw std::invalid_argument(std::string("ShopAggregate needs ") + what);
    }
}

// The gem price after `buyTimes` purchases, before clamping.
double GemCost(const IReadOnlyShopData& definition, int32_t buyTimes) {
    double cost = 0;
    // A positive potency selects geometric growth, and GemIncrease is then ignored. With price 10,
    // potency 2 and 3 purchases the cost is 2^3 * 10 = 80; with potency 0 and increase 5 it is 10
    // + 3 * 5 = 25. Before the first purchase both branches give the plain gem price.
    if (definition.GemPotency() > 0) {
        const double growth = std::pow(static_cast<double>(definition.GemPotency()), buyTimes);
        cost = static_cast<double>(static_cast<float>(growth) * static_cast<float>(definition.GemPrice()));
    } else {
        // In 64 bits, so a large buy count cannot wrap into a negative price.
        cost = static_cast<double>(static_cast<int64_t>(definition.GemPrice()) +
                                   static_cast<int64_t>(buyTimes) * definition.GemIncrease());
    }
    // A maximum below 1 means no cap. With a maximum of 50, the 80 of the geometric example
    // becomes 50, while 25 stays as it is.
    if (definition.GemMaxPrice() >= 1) {
        cost = std::min(cost, static_cast<double>(definition.GemMaxPrice()));
    }
    return cost;
}

}  // namespace

// Leaves the service pointers null and runs none of the checks below, so a query that reads deps_
// and is not overridden would dereference null.
ShopAggregate::ShopAggregate() = default;

// The checks read deps_ and not the parameter, whose pointers are already null after the move. The
// bundle controller and the ad table are left out because they may be absent.
ShopAggregate::ShopAggregate(Dependencies dependencies) : deps_(std::move(dependencies)) {
    Require(deps_.items, "the item service");
    Require(deps_.products, "the store's products");
    Require(deps_.model, "the shop model");
    Require(deps_.itemSettings, "the item settings");
    Require(deps_.localization, "the localisation terms");
    Require(deps_.saves, "the save");
    Require(deps_.time, "the clock");
    Require(deps_.store, "the store wrapper");
    Require(deps_.shopConfig, "the unit definitions");
}

ShopAggregate::~ShopAggregate() = default;

// Null while the model holds no definition, which callers must test. The pointer borrows from the
// definition without owning it, so use it within one query and do not store it across a change of
// the model.
const std::vector<ShopAggregate::SectionPtr>* ShopAggregate::Sections() const {
    const auto& definition = deps_.model->Definition();
    return definition ? &definition->Sections() : nullptr;
}

// Builds a new list on each call, but its pointers share the live units, so a change made to a
// unit through them is seen by the model. An id held by two sections appears twice.
std::vector<ShopAggregate::UnitPtr> ShopAggregate::GetAllShopUnits() const {
    std::vector<UnitPtr> units;
    if (const auto* sections = Sections()) {
        for (const auto& section : *sections) {
            units.insert(units.end(), section->Units().begin(), section->Units().end());
        }
    }
    return units;
}

// An id need not be unique, since a flash-sale unit can share it with the catalogue's unit; the
// first match wins. Code that already holds a unit should pass that unit on and not look it up
// again by id.
ShopAggregate::UnitPtr ShopAggregate::GetShopUnitData(std::string_view unitId) const {
    for (const auto& unit : GetAllShopUnits()) {
        if (EqualsIgnoreAsciiCase(unit->shopDataName, unitId)) {
            return unit;
        }
    }
    return nullptr;
}

// Units without a bundle id are skipped, and letter case counts here, unlike in the searches by
// unit id and product id.
ShopAggregate::UnitPtr ShopAggregate::GetShopUnitDataByBundleId(std::string_view bundleId) const {
    for (const auto& unit : GetAllShopUnits()) {
        if (unit->bundleId.Exists([&](const std::string& id) { return id == bundleId; })) {
            return unit;
        }
    }
    return nullptr;
}

Tarnwick::Common::Option<ShopAggregate::UnitPtr> ShopAggregate::GetBundleShopDataVariables(
    std::string_view bundleId) const {
    return GetShopUnitDataByBundleId(bundleId);
}

ShopAggregate::UnitPtr ShopAggregate::GetShopUnitForIAP(std::string_view productId) const {
    for (const auto& unit : GetAllShopUnits()) {
        if (unit->productId.Exists(
                [&](const std::string& id) { return EqualsIgnoreAsciiCase(id, productId); })) {
            return unit;
        }
    }
    return nullptr;
}

// Searches the definition table and not the live sections, so it can answer for a unit that no
// section holds now. The caller gets its own copy of the definition.
Tarnwick::Common::Option<ShopData> ShopAggregate::GetShopUnitSettings(std::string_view unitId) const {
    const ShopData* found = ShopConfigExtensions::FindShopData(*deps_.shopConfig, unitId);
    return found ? Tarnwick::Common::Option<ShopData>(*found) : Tarnwick::Common::Option<ShopData>();
}

Text ShopAggregate::GetCurrencyCode(std::string_view unitId) const {
    const auto unit = GetShopUnitData(unitId);
    return unit ? unit->CurrencyCode : Text();
}

std::string ShopAggregate::GetItemId(std::string_view unitId) const {
    const auto unit = GetShopUnitData(unitId);
    return unit ? unit->itemDataName : std::string();
}

int32_t ShopAggregate::GetShopUnitBundleItemCount(std::string_view unitId) const {
    const auto unit = GetShopUnitData(unitId);
    return unit ? unit->itemCount : 0;
}

// An empty result has two causes that the caller cannot tell apart: no unit sells the bundle, or
// the unit that does has no product id.
std::string ShopAggregate::GetProductIdByBundleId(std::string_view bundleId) const {
    const auto unit = GetShopUnitDataByBundleId(bundleId);
    return unit ? unit->productId.GetOrElse(std::string()) : std::string();
}

// Looks at the configured definition, so the unit need not be on sale; one positive amount of
// gems, coins or energy is enough, and an unknown id gives false.
bool ShopAggregate::ContainsResources(std::string_view unitId) const {
    const ShopData* definition = ShopConfigExtensions::FindShopData(*deps_.shopConfig, unitId);
    return definition && (definition->IncludesGems() > 0 || definition->IncludesCoins() > 0 ||
                          definition->IncludesEnergy() > 0);
}

// Goes by the definition's flag, whereas GetLocalizedCost and IsIAPAvailableForPurchase go by the
// unit's currency code. A unit without a definition gives false.
bool ShopAggregate::IsIAP(const ShopDataVariables& unit) const {
    const ShopData* definition = ShopConfigExtensions::FindShopData(*deps_.shopConfig, unit.shopDataName);
    return definition && definition->IsIAP();
}

bool ShopAggregate::IsActive(const ShopDataVariables& unit) const {
    const std::string bundleId = unit.bundleId.GetOrElse(std::string());
    // A unit that belongs to no bundle is active without asking the bundle controller.
    if (bundleId.empty()) {
        return true;
    }
    return deps_.bundles && deps_.bundles->IsModelActive(bundleId);
}

// The id is not consulted, because the model holds a single definition; the result can be null, as
// Sections() allows for.
std::shared_ptr<ShopDefinition> ShopAggregate::GetShopDefinition(std::string_view /*shopId*/) const {
    return deps_.model->Definition();
}

Tarnwick::Common::Option<ShopAggregate::SectionPtr> ShopAggregate::GetSection(
    std::string_view sectionId) const {
    if (const auto* sections = Sections()) {
        for (const auto& section : *sections) {
            if (EqualsIgnoreAsciiCase(section->Id(), sectionId)) {
                return section;
            }
        }
    }
    return {};
}

// Returns a copy of the list whose pointers lead to the live units: editing a unit reaches the
// model, but adding or removing entries does not. An unknown section gives an empty list.
std::vector<ShopAggregate::UnitPtr> ShopAggregate::GetSectionUnits(std::string_view sectionId) const {
    return GetSection(sectionId).Match([](const SectionPtr& section) { return section->Units(); },
                                       [] { return std::vector<UnitPtr>(); });
}

std::vector<std::string> ShopAggregate::GetSectionUnitItemIds(std::string_view sectionId) const {
    std::vector<std::string> ids;
    for (const auto& unit : GetSectionUnits(sectionId)) {
        ids.push_back(unit->itemDataName);
    }
    return ids;
}

// Matches by id and not by pointer, so a separate copy of a unit still finds its section. If two
// sections hold the id, the earlier one is returned, whichever unit object was passed in.
Tarnwick::Common::Option<ShopAggregate::SectionPtr> ShopAggregate::GetSectionForUnit(
    const ShopDataVariables& unit) const {
    if (const auto* sections = Sections()) {
        for (const auto& section : *sections) {
            for (const auto& held : section->Units()) {
                if (EqualsIgnoreAsciiCase(held->shopDataName, unit.shopDataName)) {
                    return section;
                }
            }
        }
    }
    return {};
}

std::string ShopAggregate::GetCategoryNameForUnit(const ShopDataVariables& unit) const {
    return GetSectionForUnit(unit).Match(
        [](const SectionPtr& section) { return section->Id(); },
        [&] {
            TWDebug::LogWarning("No shop section holds the unit " + unit.shopDataName);
            return std::string();
        });
}

float ShopAggregate::GetCost(const ShopDataVariables& unit) const {
    const float amount = unit.CurrencyAmount;
    // A zero amount settles the price before growth is applied: a free unit with a price increase
    // of 20 still costs 0 after 3 purchases.
    if (IsZero(amount)) {
        return 0.0F;
    }
    const ShopData* definition = ShopConfigExtensions::FindShopData(*deps_.shopConfig, unit.shopDataName);
    // Without a definition there are no growth figures, and without a code no rule to pick, so the
    // unit's own amount stands.
    if (!definition || !unit.CurrencyCode.HasValue()) {
        return ShopPrice::Clamp(amount);
    }
    // Coins grow in a straight line from the unit's own amount: amount 100, increase 20 and 3
    // purchases give 160.
    if (HasCode(unit, ShopDefinitionFactory::Coins)) {
        return ShopPrice::Clamp(static_cast<double>(
            amount + static_cast<float>(unit.buyTimes) * static_cast<float>(definition->PriceIncrease())));
    }
    // Gems start from the definition's gem price, not from the unit's amount, which here only
    // decided above whether the unit is free.
    if (HasCode(unit, ShopDefinitionFactory::Gems)) {
        return ShopPrice::Clamp(GemCost(*definition, unit.buyTimes));
    }
    return ShopPrice::Clamp(amount);
}

float ShopAggregate::GetCost(std::string_view unitId) const {
    const auto unit = GetShopUnitData(unitId);
    return unit ? GetCost(*unit) : 0.0F;
}

// The test for an existing unit is needed because GetCost gives 0 for an unknown id, which would
// otherwise read as free.
bool ShopAggregate::IsFree(std::string_view unitId) const {
    return GetShopUnitData(unitId) != nullptr && IsZero(GetCost(unitId));
}

std::string ShopAggregate::GetLocalizedCost(const ShopDataVariables& unit) const {
    if (HasCode(unit, ShopDefinitionFactory::RealMoney)) {
        // Until the store has answered there is no price text to show, so the buy label stands in;
        // the same label covers a product for which the store has no price.
        if (!deps_.store->AreProductsRetrieved()) {
            return GetFallbackCostText();
        }
        return deps_.products->GetLocalizedPrice(unit.productId.GetOrElse(std::string())).GetOrElseLazy([&] {
            return GetFallbackCostText();
        });
    }
    // The unit itself prices its text: a flash-sale unit shares its id with the catalogue's unit of the
    // same item, and the purchase charges the unit's own price.
    const float cost = GetCost(unit);
    if (IsZero(cost)) {
        return deps_.localization->GetLocalizedStringById(FreeTerm);
    }
    return fmt::format("{}", cost);
}

std::string ShopAggregate::GetLocalizedBundleCost(std::string_view bundleId) const {
    const auto unit = GetShopUnitDataByBundleId(bundleId);
    if (!unit || !deps_.store->AreProductsRetrieved()) {
        return GetFallbackCostText();
    }
    return deps_.products->GetLocalizedPrice(unit->productId.GetOrElse(std::string())).GetOrElseLazy([&] {
        return GetFallbackCostText();
    });
}

std::string ShopAggregate::GetFallbackCostText() const {
    return deps_.localization->GetLocalizedStringById(BuyTerm);
}

// One of three conditions is enough: stock left, an item count below 1, or no limit. With 0
// remaining and an item count of 5, a limited unit is out of stock.
bool ShopAggregate::IsInStock(const ShopDataVariables& unit) {
    return unit.itemsRemaining > 0 || unit.itemCount < 1 || unit.IsInfinite;
}

// Covers store availability and stock only; whether the player can afford the unit or its bundle
// is active is not part of the answer.
bool ShopAggregate::CanPurchase(const ShopDataVariables& unit) const {
    return IsIAPAvailableForPurchase(unit) && IsInStock(unit);
}

// Units priced in other currencies pass at once; a real-money unit passes only if the store's
// products include its product id.
bool ShopAggregate::IsIAPAvailableForPurchase(const ShopDataVariables& unit) const {
    if (!HasCode(unit, ShopDefinitionFactory::RealMoney)) {
        return true;
    }
    return deps_.products->GetProductInfo(unit.productId.GetOrElse(std::string())).HasValue();
}

bool ShopAggregate::HasPurchaseLimit(const ShopDataVariables& unit) {
    return !unit.IsInfinite;
}

bool ShopAggregate::CanPurchaseWithResources(std::string_view /*unitId*/) {
    return true;
}

int32_t ShopAggregate::GetSellPrice(std::string_view itemId, bool inShop) const {
    const Board::ItemPriceDefinition prices = deps_.items->GetItemPriceDefinition(itemId);
    if (!inShop) {
        return prices.SellPrice;
    }
    // Gem price 12 and coin price 150 give 12; gem price 0 and coin price 150 give 150. The bare
    // number does not tell the caller which currency it is in.
    return prices.FlashSalePriceGems >= 1 ? prices.FlashSalePriceGems : prices.FlashSalePrice;
}

// Follows the unit's definition to its ad id and then to a row of the ad table; a gap at any of
// these steps gives none, which IsProductPurchasableWithAd reads as "no".
Tarnwick::Common::Option<std::shared_ptr<const Advertisement::IAdConfig>> ShopAggregate::AdConfigOf(
    const ShopDataVariables& unit) const {
    using Result = Tarnwick::Common::Option<std::shared_ptr<const Advertisement::IAdConfig>>;
    const ShopData* definition = ShopConfigExtensions::FindShopData(*deps_.shopConfig, unit.shopDataName);
    if (!definition) {
        return {};
    }
    return definition->AdIdentifier().Match(
        [&](const std::string& adId) {
            return deps_.adConfigs.Match(
                [&](const std::vector<std::shared_ptr<const Advertisement::IAdConfig>>& rows) {
                    for (const auto& row : rows) {
                        // A disabled row does not end the search, so a later enabled row with the
                        // same id is still found. The id must match exactly, letter case included.
                        if (row->IsEnabled() && row->Identifier() == adId) {
                            return Result(row);
                        }
                    }
                    return Result();
                },
                [] { return Result(); });
        },
        [] { return Result(); });
}

bool ShopAggregate::IsProductPurchasableWithAd(const ShopDataVariables& unit) const {
    return AdConfigOf(unit).HasValue();
}

Text ShopAggregate::GetPlacementNameForAdProduct(const ShopDataVariables& unit) const {
    // None can mean that the unit has no usable ad configuration or that its configuration names
    // no placement.
    return AdConfigOf(unit).Match(
        [](const std::shared_ptr<const Advertisement::IAdConfig>& config) { return config->PlacementName(); },
        [] { return Text(); });
}

// Returns the id of a localisation term, not the translated text; the lookup only tests whether
// the shop-specific term has text.
std::string ShopAggregate::GetBuyPopupTitleId(const ShopDataVariables& unit) const {
    std::string term = Localization::LocalizationAggregate::GetShopItemId(unit.shopDataName);
    if (!deps_.localization->GetLocalizedStringById(term).empty()) {
        return term;
    }
    // A unit without an item name skips the settings lookup, and item is then null, as it is when
    // no settings are found. The pointer is kept in a local so that the raw pointer passed below
    // stays valid during the call.
    const auto item = unit.itemDataName.empty()
                          ? nullptr
                          : deps_.itemSettings->GetItemSettings(unit.itemDataName).GetOrElse(nullptr);
    return Localization::LocalizationAggregate::GetItemDataId(item.get(),
                                                              Localization::LocalizationAggregate::ItemName);
}

Platform::DateTime ShopAggregate::EndOfDay(Platform::DateTime time) {
    return ShopTime::EndOfDay(time);
}

Platform::DateTime ShopAggregate::GetNextUpdateTime() const {
    return EndOfDay(deps_.time->CurrentUtc());
}

// The earlier of the next daily update and the next bundle: at 15:00 UTC a bundle due at 18:00
// wins over midnight, and one due tomorrow at noon loses to it. Without bundles the daily update
// is the answer.
Tarnwick::Common::Option<Platform::DateTime> ShopAggregate::GetTimeOfNextChangeInShop() const {
    const Platform::DateTime next = GetNextUpdateTime();
    if (!deps_.bundles) {
        return next;
    }
    return deps_.bundles->GetTimeOfNextBundleAppearing().Match(
        [&](Platform::DateTime bundle) { return std::min(bundle, next); }, [&] { return next; });
}

// A missing save counts as needing a reset, as does a save without a shop part or without a reset
// time.
bool ShopAggregate::DoesShopNeedHardReset() const {
    const auto save = deps_.saves->GetReadOnlySave();
    if (!save) {
        return true;
    }
    const auto shopSave = save->ShopSave().GetOrElse(nullptr);
    if (!shopSave) {
        return true;
    }
    // Compares calendar dates and not elapsed time: a reset at 23:59 UTC is out of date two
    // minutes later, while one at 00:01 lasts until the day ends. A clock moved back to an earlier
    // date also asks for a reset.
    return shopSave->LastFlashSaleResetTime().Match(
        [&](Platform::DateTime last) { return !ShopTime::SameUtcDate(last, deps_.time->CurrentUtc()); },
        [] { return true; });
}

}  // namespace Tarnwick::Quillmoor::Shop
