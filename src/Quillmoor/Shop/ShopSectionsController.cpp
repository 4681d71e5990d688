/*
 * Decides which shop sections are active at the current UTC time, which catalog each one uses at
 * the player's level, and which units it sells. A section id is resolved to its first active
 * config, that config to a catalog by group and level, and the catalog's entries to units through
 * the factory. When that chain breaks, the units come from the shop config's definitions of the
 * same category instead. The clock and the level are read on each call and no result is kept, so
 * answers can change between calls.
 */
#include "Quillmoor/Shop/ShopSectionsController.h"

#include <stdexcept>

#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/IShopCatalogConfig.h"
#include "Quillmoor/Shop/IShopConfig.h"
#include "Quillmoor/Shop/IShopSectionConfig.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopDefinitionFactory.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

// Passes the pointer through or throws std::invalid_argument naming what is missing, so the
// methods below can use these members without null checks.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* what) {
    if (!value) {
        throw std::invalid_argument(std::string("ShopSectionsController needs ") + what);
    }
    return value;
}

}  // namespace

// An absent table becomes an empty list, which leaves the shop without sections or catalogs but
// still working. The four services are mandatory, and the first null one in member order stops
// construction.
ShopSectionsController::ShopSectionsController(
    ShopSectionTable sections, ShopCatalogTable catalogs, std::shared_ptr<Time::ITimeController> time,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevel,
    std::shared_ptr<ShopDefinitionFactory> factory, std::shared_ptr<IShopConfig> shopConfig)
    : sections_(sections.GetOrElse({})),
      catalogs_(catalogs.GetOrElse({})),
      time_(Required(std::move(time), "the clock")),
      playerLevel_(Required(std::move(playerLevel), "the player level")),
      factory_(Required(std::move(factory), "the unit factory")),
      shopConfig_(Required(std::move(shopConfig), "the unit definitions")) {}

// The window is open at its start and closed at its end. With start 10:00 and end 12:00 a section
// is inactive at 10:00 exactly, active at 11:00 and at 12:00 exactly, and inactive after that. An
// empty start or end makes Exists false, so the section is inactive.
bool ShopSectionsController::IsActive(const IShopSectionConfig& config, Platform::DateTime now) {
    if (!config.TimeLimited()) {
        return true;
    }
    const auto start = config.StartTime();
    const auto end = config.EndTime();
    return start.Exists([&](Platform::DateTime value) { return value < now; }) &&
           end.Exists([&](Platform::DateTime value) { return value >= now; });
}

template <class Pick>
Tarnwick::Common::Option<Platform::DateTime> ShopSectionsController::EarliestInFuture(Pick pick) const {
    const Platform::DateTime now = time_->CurrentUtc();
    Tarnwick::Common::Option<Platform::DateTime> earliest;
    for (const auto& config : sections_) {
        if (!config->TimeLimited()) {
            continue;
        }
        pick(*config).MatchSome([&](Platform::DateTime value) {
            // A value equal to now still counts, and a known value that is equal or earlier is
            // kept. With now at 100 and values 90, 300, 200, the 90 is skipped, 300 is taken and
            // 200 then replaces it.
            if (value >= now && !earliest.Exists([&](Platform::DateTime known) { return known <= value; })) {
                earliest = value;
            }
        });
    }
    return earliest;
}

// A section starting exactly now is still reported here, which agrees with IsActive, where it only
// becomes active after that instant.
Tarnwick::Common::Option<Platform::DateTime> ShopSectionsController::GetEarliestSectionStartTimeInFuture()
    const {
    return EarliestInFuture([](const IShopSectionConfig& config) { return config.StartTime(); });
}

// Looks at the end times of all time-limited sections, including ones that have not started yet.
Tarnwick::Common::Option<Platform::DateTime>
ShopSectionsController::GetEarliestSectionExpirationTimeInFuture() const {
    return EarliestInFuture([](const IShopSectionConfig& config) { return config.EndTime(); });
}

std::vector<IShopSectionsController::SectionConfig> ShopSectionsController::GetActiveShopSectionConfigs()
    const {
    // Read once before the loop, so that all sections are judged at the same instant.
    const Platform::DateTime now = time_->CurrentUtc();
    std::vector<SectionConfig> active;
    for (const auto& config : sections_) {
        if (IsActive(*config, now)) {
            active.push_back(config);
        }
    }
    return active;
}

Tarnwick::Common::Option<IShopSectionsController::SectionConfig>
ShopSectionsController::GetActiveShopSectionConfig(std::string_view sectionId) const {
    const Platform::DateTime now = time_->CurrentUtc();
    for (const auto& config : sections_) {
        // An inactive row with the right id does not end the search, so one id can have several
        // rows with different time windows. If windows overlap, the earlier row in the table wins.
        if (config->Identifier() == sectionId && IsActive(*config, now)) {
            return config;
        }
    }
    return {};
}

// Both level bounds are included and the first match in table order wins: with ranges 1 to 10 and
// 10 to 20 in that order, level 10 gets the first catalog.
Tarnwick::Common::Option<IShopSectionsController::CatalogConfig> ShopSectionsController::CatalogOf(
    const IShopSectionConfig& config) const {
    const int32_t level = playerLevel_->PlayerLevel();
    for (const auto& catalog : catalogs_) {
        if (catalog->CatalogGroupIdentifier() == config.CatalogGroupIdentifier() &&
            level >= catalog->MinLevel() && level <= catalog->MaxLevel()) {
            return catalog;
        }
    }
    return {};
}

// Goes through the active config, so an inactive section has no catalog even when one exists for
// its group.
Tarnwick::Common::Option<IShopSectionsController::CatalogConfig> ShopSectionsController::GetCatalogForSection(
    std::string_view sectionId) const {
    return GetActiveShopSectionConfig(sectionId).Match(
        [&](const SectionConfig& config) { return CatalogOf(*config); },
        [] { return Tarnwick::Common::Option<CatalogConfig>(); });
}

// An empty list can mean an unknown or inactive section, no catalog for the player's level, or a
// catalog without items; the caller cannot tell these apart.
std::vector<std::shared_ptr<const IShopCatalogItemConfig>> ShopSectionsController::GetCatalogItemsForSection(
    std::string_view sectionId) const {
    return GetCatalogForSection(sectionId).Match(
        [](const CatalogConfig& catalog) { return catalog->Items(); },
        [] { return std::vector<std::shared_ptr<const IShopCatalogItemConfig>>(); });
}

std::vector<std::shared_ptr<ShopDataVariables>> ShopSectionsController::CreateProductsForSection(
    std::string_view sectionId) {
    std::vector<std::shared_ptr<ShopDataVariables>> units;
    // The config is looked up once and used for both the catalog and the units. Calling
    // GetCatalogForSection here would read the clock again and could settle on a different row.
    const auto config = GetActiveShopSectionConfig(sectionId);
    const auto catalog = config.Match([&](const SectionConfig& active) { return CatalogOf(*active); },
                                      [] { return Tarnwick::Common::Option<CatalogConfig>(); });
    if (config.HasValue() && catalog.HasValue()) {
        const SectionConfig section = config.GetOrElse(nullptr);
        for (const auto& entry : catalog.GetOrElse(nullptr)->Items()) {
            // The factory may give no unit for an entry; that entry is left out, so the result can
            // be shorter than the catalog.
            factory_->CreateProduct(*entry, *section).MatchSome([&](const auto& unit) {
                units.push_back(unit);
            });
        }
        // Returns even when no unit was made: a catalog that was found rules out the definitions
        // below.
        return units;
    }
    // Reached when no active config has this id, or when its group has no catalog for the player's
    // level. The section id is then compared with the category of each definition.
    for (const auto& definition : shopConfig_->ShopDataCollection()) {
        if (definition.Category() == sectionId) {
            units.push_back(factory_->CreateShopModel(definition));
        }
    }
    return units;
}

}  // namespace Tarnwick::Quillmoor::Shop
