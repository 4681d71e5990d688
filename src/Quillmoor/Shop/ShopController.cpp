/*
 * Builds the shop's sections and units, keeps them in step with the save and puts store prices on
 * them. Initialize makes new units and then runs the common refresh, which either rebuilds the
 * shop or restores saved units; a completed refresh ends by sorting, saving and raising the
 * updated event. The model's definition is the shared state that these steps edit in place, so
 * sections must be added before they are filled, and filled before prices are applied. Purchases
 * are handed to a separately registered executor.
 */
#include "Quillmoor/Shop/ShopController.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/InvalidOperationException.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/Random.h"
#include "Quillmoor/Bundle/Data/ShopSaveBundle.h"
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/GameSave/Commands/Shop/HardRefreshShopCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/SaveShopCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyDynamicBundlesSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyShopSave.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Shop/FlashSaleRefreshCommand.h"
#include "Quillmoor/Shop/IShopCatalogConfig.h"
#include "Quillmoor/Shop/IShopCatalogItemConfig.h"
#include "Quillmoor/Shop/IShopConfig.h"
#include "Quillmoor/Shop/IShopSectionConfig.h"
#include "Quillmoor/Shop/IShopSectionsController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopDefinition.h"
#include "Quillmoor/Shop/ShopDefinitionFactory.h"
#include "Quillmoor/Shop/ShopModel.h"
#include "Quillmoor/Shop/ShopSection.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Record = std::shared_ptr<ShopDataVariables>;

// Accepts whatever can be tested like a pointer and returns it unchanged, so a call can also serve
// as a plain check, as in the constructor.
template <class T>
T Required(T value, const char* what) {
    if (!value) {
        throw std::invalid_argument(std::string("ShopController needs ") + what);
    }
    return value;
}

// Texts of different length are unequal, since both end iterators are given. Just A to Z are
// folded, whatever the locale: 'F' becomes 'F' - 'A' + 'a' = 'f', while other characters must
// match exactly.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The same unit as saved: after a load the two saved lists hold copies, not one shared record.
bool SameRecord(const ShopDataVariables& a, const ShopDataVariables& b) {
    // Counters are compared as well as names, so two records of one unit with buyTimes 1 and 2 are
    // not the same.
    return a.shopDataName == b.shopDataName && a.bundleId == b.bundleId && a.itemDataName == b.itemDataName &&
           a.productId == b.productId && a.buyTimes == b.buyTimes && a.itemsRemaining == b.itemsRemaining &&
           a.itemCount == b.itemCount && a.IsInfinite == b.IsInfinite && a.CurrencyCode == b.CurrencyCode &&
           a.CurrencyAmount == b.CurrencyAmount;
}

// The save's own records: the live shop shares them, so a purchase changes the saved unit.
std::vector<Record> Shared(const GameSave::ReadOnlyRecordList<ShopDataVariables>& records) {
    std::vector<Record> units;
    units.reserve(records.Count());
    for (std::size_t index = 0; index < records.Count(); ++index) {
        // Null entries are dropped, so the result can be shorter than Count() and its indexes may
        // differ from the save's: a, null, b gives a, b.
        if (const auto record = records.At(index)) {
            units.push_back(std::const_pointer_cast<ShopDataVariables>(record));
        }
    }
    return units;
}

void RequireCompleteShop(const std::shared_ptr<ShopModel>& model) {
    if (!model || !model->Definition()) {
        throw Tarnwick::Common::InvalidOperationException("The shop has no definition to build into");
    }
}

}  // namespace

ShopController::ShopController() = default;

// The dependencies are moved in first and checked in place; the exception names the first one
// missing. The section and catalogue tables are not required, and the lookups that loop over them
// return none when nothing is there.
ShopController::ShopController(Dependencies dependencies) : deps_(std::move(dependencies)) {
    Required(deps_.shop, "the shop queries");
    Required(deps_.model, "the shop model");
    Required(deps_.store, "the store");
    Required(deps_.factory, "the unit factory");
    Required(deps_.items, "the items");
    Required(deps_.saves, "the save");
    Required(deps_.time, "the clock");
    Required(deps_.adLimits, "the advert limits");
    Required(deps_.shopConfig, "the unit definitions");
    Required(deps_.sections, "the sections");
}

// Cancels the token held by price updates that UpdateIAPProducts started and that may still be
// waiting for the store.
ShopController::~ShopController() {
    lifetime_.Cancel();
}

// Throws when the model has no definition. The reference leads to the live shop, so what callers
// change through it is seen by everyone who reads the model.
ShopDefinition& ShopController::Definition() const {
    RequireCompleteShop(deps_.model);
    return *deps_.model->Definition();
}

// ---- Start

Task<> ShopController::Initialize(CancellationToken ct) {
    // Initialised however the steps end; a failure still reaches the start sequence.
    struct MarkInitialized {
        bool& flag;
        ~MarkInitialized() { flag = true; }
    } mark{isInitialized_};
    // isInitialized_ is still false here, so outside calls to RefreshShop are ignored until the
    // first build and price fetch have ended. CreateShop gets past that check by passing isInit.
    CreateShop(Definition());
    co_await UpdateIAPProductsAsync(ct);
    const std::weak_ptr<ShopController> weak = weak_from_this();
    // The weak pointer keeps the subscription from holding the controller alive, and an update
    // that comes too late does nothing. weak_from_this is empty unless a shared_ptr owns the
    // controller, so it must be created as one.
    storeUpdated_ = deps_.store->OnShopUpdated().Subscribe([weak] {
        if (const auto self = weak.lock()) {
            self->UpdateIAPProducts();
        }
    });
}

// The refresh replaces most of what the first two steps make: sections with a refresh time get
// saved or newly drawn units. Those without one, the flash sale aside, keep the units made here,
// as PopulateSectionsFromSave passes over them.
void ShopController::CreateShop(ShopDefinition& definition) {
    AddSections(definition);
    PopulateSections(definition);
    RefreshShop(definition, true);
}

// Drops the old section objects together with their units, so PopulateSections has to follow. One
// clock reading serves all sections, so they are built for the same moment.
void ShopController::AddSections(ShopDefinition& definition) {
    definition.Sections().clear();
    const Platform::DateTime now = deps_.time->CurrentUtc();
    for (const auto& config : deps_.sections->GetActiveShopSectionConfigs()) {
        definition.Sections().push_back(std::make_shared<ShopSection>(config, now));
    }
}

void ShopController::PopulateSections(ShopDefinition& definition) {
    const auto active = deps_.sections->GetActiveShopSectionConfigs();
    for (const auto& section : definition.Sections()) {
        for (const auto& config : active) {
            if (config->Identifier() == section->Id()) {
                section->Units() = deps_.sections->CreateProductsForSection(section->Id());
            }
        }
    }
    // Comes after the general fill because CreateFlashSales clears the list first: units the loop
    // may have given this section are replaced by the random draw.
    const auto flash = std::find_if(definition.Sections().begin(), definition.Sections().end(),
                                    [](const auto& section) { return section->Id() == FlashSalesSection; });
    if (flash != definition.Sections().end()) {
        CreateFlashSales((*flash)->Units());
    }
}

// ---- Refresh

void ShopController::RefreshShop() {
    // A call that comes too early is dropped, not queued; Initialize does a refresh of its own.
    if (!isInitialized_) {
        return;
    }
    RefreshShop(Definition(), false);
}

// A std::exception ends in the log, so a failed refresh does not travel back to whoever reported
// the focus change.
void ShopController::OnApplicationFocusGained() {
    try {
        RefreshShop();
    } catch (const std::exception& e) {
        TWDebug::LogException(e);
    }
}

// Handles failure as the focus callback does: the error is logged and the level-up carries on.
void ShopController::OnPlayerLevelUp() {
    try {
        RefreshShop();
    } catch (const std::exception& e) {
        TWDebug::LogException(e);
    }
}

// The in-progress flag stops nested refreshes. ShopUpdated raises its event while the flag is
// still set, so a listener that calls RefreshShop returns at once instead of recursing.
void ShopController::RefreshShop(ShopDefinition& definition, bool isInit) {
    if ((!isInit && !isInitialized_) || initInProgress_) {
        return;
    }
    initInProgress_ = true;
    // Clears the flag on an exception too; without this, one failed refresh would block all later
    // ones.
    struct ClearInProgress {
        bool& flag;
        ~ClearInProgress() { flag = false; }
    } clear{initInProgress_};
    // A hard reset remakes the section objects as well as the units. The other path keeps the
    // existing sections and changes just their contents.
    if (deps_.shop->DoesShopNeedHardReset()) {
        HardRefreshShop(definition);
    } else {
        PopulateSectionsFromSave(definition);
    }
    // New store units would otherwise have no price until the store initialises again.
    ApplyProducts(deps_.store->Products());
    ShopUpdated(definition);
}

// The reset is recorded after the rebuild, so an exception while building leaves it unrecorded.
// The new units are saved later, by ShopUpdated at the end of RefreshShop.
void ShopController::HardRefreshShop(ShopDefinition& definition) {
    AddSections(definition);
    PopulateSections(definition);
    GameSave::General::Commands::Shop::HardRefreshShopCommand reset(deps_.time->CurrentUtc());
    deps_.saves->ModifySave(reset, true);
}

void ShopController::PopulateSectionsFromSave(ShopDefinition& definition) {
    const auto save = deps_.saves->GetReadOnlySave();
    // With no save, or no shop part in it, both lists are empty: sections past their refresh time
    // still get new units, while those not yet due end up empty.
    const auto shopSave = save ? save->ShopSave().GetOrElse(nullptr) : nullptr;
    std::vector<Record> saved = shopSave ? Shared(shopSave->ShopItems()) : std::vector<Record>();
    const std::vector<Record> flashSale = shopSave ? Shared(shopSave->FlashSale()) : std::vector<Record>();

    // The saved unit list repeats the flash sale; those copies belong to the flash sale alone, so a daily
    // section never shares counters with it. The record itself first, else an equal copy.
    std::set<const ShopDataVariables*> unavailable;
    // Marking each match lets equal records pair off one by one. If the saved list holds A, F, F
    // as copies and the flash sale F, F, the first pass takes the second entry and the next pass
    // the third, leaving A for the other sections.
    for (const auto& flash : flashSale) {
        auto found = std::find(saved.begin(), saved.end(), flash);
        if (found == saved.end()) {
            found = std::find_if(saved.begin(), saved.end(), [&](const Record& candidate) {
                return !unavailable.contains(candidate.get()) && SameRecord(*candidate, *flash);
            });
        }
        if (found != saved.end()) {
            unavailable.insert(found->get());
        }
    }

    const Platform::DateTime now = deps_.time->CurrentUtc();
    for (const auto& section : definition.Sections()) {
        const auto refreshTime = section->RefreshTime();
        if (!refreshTime.HasValue()) {
            continue;
        }
        section->Units().clear();
        // The comparison is strict: with a refresh time of 10:00 the saved units are restored at
        // exactly 10:00 and replaced a moment later. A value is known to be present, so the
        // fallback plays no part.
        if (refreshTime.GetOrElse(now) < now) {
            section->Units() = CreateNewUnitsForSection(*section);
            continue;
        }
        const auto entries = deps_.sections->GetCatalogItemsForSection(section->Id());
        const auto config = deps_.sections->GetActiveShopSectionConfig(section->Id());
        // An active config without a catalogue group takes its units from the definitions whose
        // Category equals its identifier; otherwise the catalogue entries count. The choice also
        // sets the key used below: shopDataName for definitions, itemDataName for catalogue
        // entries.
        const bool byCategory =
            config.Exists([](const auto& active) { return active->CatalogGroupIdentifier().empty(); });
        std::vector<std::string> names;
        if (byCategory) {
            // byCategory is true only when config holds a value, so the null fallback is not
            // reached.
            const std::string category = config.GetOrElse(nullptr)->Identifier();
            for (const auto& row : deps_.shopConfig->ShopDataCollection()) {
                if (row.Category() == category) {
                    names.push_back(row.Identifier());
                }
            }
        } else {
            for (const auto& entry : entries) {
                names.push_back(entry->Identifier());
            }
        }
        // Units follow the order of the save, not of the names: saved a, b with names b, a gives
        // a, b. When two sections name the same unit, the one that comes first in the definition
        // gets the record.
        for (const auto& record : saved) {
            const std::string& key = byCategory ? record->shopDataName : record->itemDataName;
            if (!unavailable.contains(record.get()) &&
                std::find(names.begin(), names.end(), key) != names.end()) {
                // Taken once: a record belongs to one section.
                unavailable.insert(record.get());
                section->Units().push_back(record);
            }
        }
    }

    const auto flash =
        std::find_if(definition.Sections().begin(), definition.Sections().end(),
                     [](const auto& s) { return EqualsIgnoreAsciiCase(s->Id(), FlashSalesSection); });
    if (flash != definition.Sections().end()) {
        (*flash)->Units() = flashSale;
    }
}

// The flash sale is drawn at random instead of from a catalogue. A section that has no active
// config gets an empty list.
ShopController::UnitList ShopController::CreateNewUnitsForSection(const ShopSection& section) {
    UnitList units;
    if (section.Id() == FlashSalesSection) {
        CreateFlashSales(units);
    } else if (deps_.sections->GetActiveShopSectionConfig(section.Id()).HasValue()) {
        units = deps_.sections->CreateProductsForSection(section.Id());
    }
    return units;
}

// Sorts, then saves, then notifies, so that listeners see the final order and run after the units
// have been handed to the save.
void ShopController::ShopUpdated(ShopDefinition& definition) {
    // Higher values come first and a section without a config counts as 0: orders 10, 30 and none
    // end up as 30, 10, none.
    const auto order = [this](const std::shared_ptr<ShopSection>& section) {
        return GetShopSectionConfig(section->Id())
            .Match([](const auto& config) { return config->SortOrder(); }, [] { return 0; });
    };
    // Stable: sections of one sort order keep the table's order.
    std::stable_sort(definition.Sections().begin(), definition.Sections().end(),
                     [&](const auto& a, const auto& b) { return order(a) > order(b); });
    // The flash sale is also passed on its own, which lets PopulateSectionsFromSave tell its units
    // from those of the other sections.
    GameSave::General::Commands::Shop::SaveShopCommand save(deps_.shop->GetAllShopUnits(),
                                                            deps_.shop->GetSectionUnits(FlashSalesSection));
    deps_.saves->ModifySave(save, true);
    onShopUpdated_.Invoke();
}

// ---- Flash sale

void ShopController::CreateFlashSales(UnitList& units) {
    // Cleared before drawing, so if the items run out the list holds just the units drawn so far
    // and none of the old ones. Each drawn id goes into the list that the next draw receives.
    units.clear();
    std::vector<std::string> drawn;
    for (int index = 0; index < FlashSaleItemCount; ++index) {
        const bool helpsTask = Platform::Random::Shared().Value() >= 0.5F;
        const auto item =
            deps_.items->GetRandomItemData(1, 4, false, helpsTask, false, false, drawn, false, true);
        if (!item) {
            TWDebug::LogWarning("Flash sale: only " + std::to_string(units.size()) + " of " +
                                std::to_string(FlashSaleItemCount) + " items could be drawn");
            return;
        }
        units.push_back(deps_.factory->CreateShopModelFromItemData(*item));
        drawn.push_back(item->GetId());
    }
}

// First half of a redraw paid for by an advert: it counts the advert in the save and notes that a
// redraw is due, without touching the units. A reached limit or a failed save returns false and
// earns nothing.
bool ShopController::RefreshFlashSaleAdConsume() {
    if (deps_.adLimits->IsAdLimitReached(Common::PlayerStateDefinitions::AdLimitType::FlashSale, 0)) {
        return false;
    }
    FlashSaleRefreshCommand count;
    if (!deps_.saves->ModifySave(count, true)) {
        return false;
    }
    flashSaleRedrawEarned_ = true;
    return true;
}

void ShopController::RewardingFromFlashSaleRefreshAd() {
    // Reads and clears the flag in one step, so one counted advert pays for one redraw: a second
    // call in a row logs the warning instead. As a flag and not a counter, it also turns two
    // adverts counted before a redraw into one. It is spent even when the section is missing.
    if (!std::exchange(flashSaleRedrawEarned_, false)) {
        TWDebug::LogWarning("The flash sale is redrawn only after a counted advert");
        return;
    }
    const auto section = deps_.shop->GetSection(FlashSalesSection).GetOrElse(nullptr);
    if (!section) {
        return;
    }
    CreateFlashSales(section->Units());
    // Called directly because an ordinary RefreshShop would put the saved flash sale back over the
    // new draw before it was saved.
    ShopUpdated(Definition());
}

// ---- Store prices

void ShopController::UpdateIAPProducts() {
    // Returns before the prices arrive; the update goes on by itself under the lifetime token.
    Platform::Async::Forget(UpdateIAPProductsAsync(lifetime_.Token()));
}

Task<> ShopController::UpdateIAPProductsAsync(CancellationToken ct) {
    // The store outlives a wait that this object may not.
    const std::weak_ptr<ShopController> weak = weak_from_this();
    const auto store = deps_.store;
    auto waiting = store->GetProductsAsync(ct);
    const auto products = co_await waiting;
    // Holding the locked pointer keeps the controller alive while prices are applied. If it is
    // already gone, the products are dropped.
    if (const auto self = weak.lock()) {
        self->ApplyProducts(products);
    }
}

// Follows each product to a live unit: the payout data gives a definition, its Identifier gives
// the name, and the first real-money unit of that name gets the price. A product that fails on the
// way is skipped and the rest go on.
void ShopController::ApplyProducts(const std::vector<IAP::StoreProduct>& products) {
    for (const auto& product : products) {
        const auto* payout = product.definition.payout();
        if (payout == nullptr) {
            TWDebug::LogWarning("Store product " + product.definition.id + " has no payout naming its unit");
            continue;
        }
        const auto definition = deps_.shop->GetShopUnitSettings(payout->data);
        if (!definition.HasValue()) {
            TWDebug::LogWarning("Store product " + product.definition.id + " names no unit: '" +
                                payout->data + "'");
            continue;
        }
        const std::string name = definition.GetOrElse(ShopData()).Identifier();
        const auto units = deps_.shop->GetAllShopUnits();
        const auto unit = std::find_if(units.begin(), units.end(), [&](const Record& candidate) {
            // Checks the currency as well as the name, so a unit of that name sold for another
            // currency is left alone.
            return candidate->CurrencyCode ==
                       Tarnwick::Common::Option<std::string>(ShopDefinitionFactory::RealMoney) &&
                   candidate->shopDataName == name;
        });
        // No warning here: a unit may be defined without being in the live shop at the moment.
        if (unit == units.end()) {
            continue;
        }
        ShopDefinitionFactory::PopulateProductModelWithIAPProduct(product, **unit);
    }
}

// ---- Queries and purchases

Task<ShopPurchaseResult> ShopController::MakePurchase(std::shared_ptr<ShopDataVariables> unit,
                                                      CancellationToken ct) {
    // Reports a failed purchase through the result instead of throwing, so callers handle it like
    // other failures. The unit may be null here, hence the fallback text.
    if (executor_ == nullptr) {
        TWDebug::LogError("No purchase executor is registered; the purchase of " +
                          (unit ? unit->shopDataName : std::string("nothing")) + " fails");
        return Task<ShopPurchaseResult>::FromResult(ShopPurchaseResult::Failure);
    }
    return executor_->MakePurchase(std::move(unit), std::move(ct));
}

// The pointer is borrowed, not owned, so the executor must outlive its registration or be
// replaced. A later call takes the place of the earlier one, and null makes purchases fail again.
void ShopController::RegisterInstance(IShopController* executor) {
    executor_ = executor;
}

// Searches the configs given at construction instead of asking for the active ones, so ShopUpdated
// can still find a sort order for a section that is no longer active. The id must match exactly,
// and null rows are passed over.
Tarnwick::Common::Option<ShopController::SectionConfig> ShopController::GetShopSectionConfig(
    std::string_view sectionId) const {
    for (const auto& table : deps_.sectionConfigs) {
        for (const auto& config : table) {
            if (config && config->Identifier() == sectionId) {
                return config;
            }
        }
    }
    return {};
}

// Section and catalogue are tied by their group identifier, not by their own ids. The first
// catalogue of the group is returned, even if several rows share it.
Tarnwick::Common::Option<ShopController::CatalogConfig> ShopController::GetShopCatalogForSection(
    const IShopSectionConfig& section) const {
    for (const auto& table : deps_.catalogConfigs) {
        for (const auto& catalog : table) {
            if (catalog && catalog->CatalogGroupIdentifier() == section.CatalogGroupIdentifier()) {
                return catalog;
            }
        }
    }
    return {};
}

// The reverse lookup, by the same group identifier: of several sections that share a catalogue,
// the first in table order is returned.
Tarnwick::Common::Option<ShopController::SectionConfig> ShopController::GetShopSectionForCatalog(
    const IShopCatalogConfig& catalog) const {
    for (const auto& table : deps_.sectionConfigs) {
        for (const auto& config : table) {
            if (config && config->CatalogGroupIdentifier() == catalog.CatalogGroupIdentifier()) {
                return config;
            }
        }
    }
    return {};
}

// Looks for one completed purchase in the save, not in the live shop, and stops at the first it
// finds. A unit counts when its currency is real money and it was bought at least once, so five
// purchases with another currency do not count. Bundles of both kinds count as soon as they are
// bought. A missing save gives false, and a missing part of it is passed over.
bool ShopController::HasSuccessfulPurchases() const {
    const auto save = deps_.saves->GetReadOnlySave();
    if (!save) {
        return false;
    }
    if (const auto shopSave = save->ShopSave().GetOrElse(nullptr)) {
        for (const auto& unit : shopSave->ShopItems()) {
            if (unit.CurrencyCode ==
                    Tarnwick::Common::Option<std::string>(ShopDefinitionFactory::RealMoney) &&
                unit.buyTimes > 0) {
                return true;
            }
        }
        for (const auto& bundle : shopSave->Bundles()) {
            if (bundle.IsBought()) {
                return true;
            }
        }
    }
    if (const auto dynamic = save->DynamicBundlesSave().GetOrElse(nullptr)) {
        for (const auto& bundle : dynamic->DynamicBundles()) {
            if (bundle.IsBought()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Tarnwick::Quillmoor::Shop
