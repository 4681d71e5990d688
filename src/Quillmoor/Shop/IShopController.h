#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Shop/ShopPurchaseResult.h"

namespace Tarnwick::Quillmoor::Shop {

class IShopCatalogConfig;
class IShopSectionConfig;
class ShopDataVariables;

// Buys shop units and answers which section and catalogue belong together.
class IShopController {
public:
    using SectionConfig = std::shared_ptr<const IShopSectionConfig>;
    using CatalogConfig = std::shared_ptr<const IShopCatalogConfig>;

    virtual ~IShopController() = default;

    // The unit given is the one whose stock and purchase count change.
    [[nodiscard]] virtual Platform::Async::Task<ShopPurchaseResult> MakePurchase(
        std::shared_ptr<ShopDataVariables> unit, Platform::Async::CancellationToken ct) = 0;
    // Whatever the player's level.
    [[nodiscard]] virtual Tarnwick::Common::Option<CatalogConfig> GetShopCatalogForSection(
        const IShopSectionConfig& section) const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<SectionConfig> GetShopSectionForCatalog(
        const IShopCatalogConfig& catalog) const = 0;
    // Active or not; the id compares exactly.
    [[nodiscard]] virtual Tarnwick::Common::Option<SectionConfig> GetShopSectionConfig(
        std::string_view sectionId) const = 0;

protected:
    IShopController() = default;
    IShopController(const IShopController&) = default;
    IShopController& operator=(const IShopController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
