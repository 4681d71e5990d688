#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Shop {

class IShopCatalogConfig;
class IShopCatalogItemConfig;
class IShopSectionConfig;
class ShopDataVariables;

// Which sections are on now, which catalogue a section uses at the player's level, and the new units of a
// section. Computed afresh at every call from the tables, the clock and the level.
class IShopSectionsController {
public:
    using SectionConfig = std::shared_ptr<const IShopSectionConfig>;
    using CatalogConfig = std::shared_ptr<const IShopCatalogConfig>;

    virtual ~IShopSectionsController() = default;

    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> GetEarliestSectionStartTimeInFuture()
        const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime>
    GetEarliestSectionExpirationTimeInFuture() const = 0;
    // New units each call.
    [[nodiscard]] virtual std::vector<std::shared_ptr<ShopDataVariables>> CreateProductsForSection(
        std::string_view sectionId) = 0;
    // In table order.
    [[nodiscard]] virtual std::vector<SectionConfig> GetActiveShopSectionConfigs() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<CatalogConfig> GetCatalogForSection(
        std::string_view sectionId) const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<SectionConfig> GetActiveShopSectionConfig(
        std::string_view sectionId) const = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<const IShopCatalogItemConfig>>
    GetCatalogItemsForSection(std::string_view sectionId) const = 0;

protected:
    IShopSectionsController() = default;
    IShopSectionsController(const IShopSectionsController&) = default;
    IShopSectionsController& operator=(const IShopSectionsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
