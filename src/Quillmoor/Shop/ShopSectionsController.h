/*
 * Declares the controller that answers which sections are active, what they sell and when the next
 * one starts or ends. It owns its copy of the config lists and shares the clock, player level,
 * unit factory and shop config. The queries are const and work from the current time on each call;
 * creating units is the one operation that is not const.
 */
#pragma once

#include <memory>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Shop/IShopSectionsController.h"
#include "Quillmoor/Shop/ShopConfigTables.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}

namespace Tarnwick::Quillmoor::Shop {

class IShopConfig;
class ShopDefinitionFactory;

class ShopSectionsController final : public IShopSectionsController {
public:
    using Interfaces = Platform::Di::Interfaces<IShopSectionsController>;

    // Either table may be absent, but a null service throws std::invalid_argument.
    ShopSectionsController(ShopSectionTable sections, ShopCatalogTable catalogs,
                           std::shared_ptr<Time::ITimeController> time,
                           std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevel,
                           std::shared_ptr<ShopDefinitionFactory> factory,
                           std::shared_ptr<IShopConfig> shopConfig);

    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetEarliestSectionStartTimeInFuture()
        const override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetEarliestSectionExpirationTimeInFuture()
        const override;
    [[nodiscard]] std::vector<std::shared_ptr<ShopDataVariables>> CreateProductsForSection(
        std::string_view sectionId) override;
    [[nodiscard]] std::vector<SectionConfig> GetActiveShopSectionConfigs() const override;
    [[nodiscard]] Tarnwick::Common::Option<CatalogConfig> GetCatalogForSection(
        std::string_view sectionId) const override;
    [[nodiscard]] Tarnwick::Common::Option<SectionConfig> GetActiveShopSectionConfig(
        std::string_view sectionId) const override;
    [[nodiscard]] std::vector<std::shared_ptr<const IShopCatalogItemConfig>> GetCatalogItemsForSection(
        std::string_view sectionId) const override;

    // Not time-limited, or time-limited with a start strictly before `now` and an end not before it.
    [[nodiscard]] static bool IsActive(const IShopSectionConfig& config, Platform::DateTime now);

private:
    // Does not check whether `config` is active; callers pass a config that already passed
    // IsActive.
    [[nodiscard]] Tarnwick::Common::Option<CatalogConfig> CatalogOf(const IShopSectionConfig& config) const;
    // The earliest value of `pick` over time-limited configs that is not before now.
    template <class Pick>
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> EarliestInFuture(Pick pick) const;

    // Filled in the constructor and not changed afterwards. Order matters, since lookups take the
    // first match, and entries must not be null because they are dereferenced without a check.
    std::vector<SectionConfig> sections_;
    std::vector<CatalogConfig> catalogs_;
    // This and the three pointers below are never null once construction has succeeded.
    std::shared_ptr<Time::ITimeController> time_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevel_;
    std::shared_ptr<ShopDefinitionFactory> factory_;
    std::shared_ptr<IShopConfig> shopConfig_;
};

}  // namespace Tarnwick::Quillmoor::Shop
