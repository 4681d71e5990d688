#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/Shop/ShopSectionRefreshType.h"

namespace Tarnwick::Quillmoor::Shop {

// A section of the shop as configured (a row of "ShopSectionConfig").
class IShopSectionConfig {
public:
    virtual ~IShopSectionConfig() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    // The catalogue group that fills the section; empty: the unit definitions whose Category is the id.
    [[nodiscard]] virtual const std::string& CatalogGroupIdentifier() const = 0;
    [[nodiscard]] virtual bool TimeLimited() const = 0;
    // UTC.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> StartTime() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> EndTime() const = 0;
    // Stock of each catalogue unit; none: unlimited.
    [[nodiscard]] virtual Tarnwick::Common::Option<int32_t> PurchaseLimit() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> HeaderTextID() const = 0;
    // Sections show by descending order.
    [[nodiscard]] virtual int32_t SortOrder() const = 0;
    [[nodiscard]] virtual ShopSectionRefreshType RefreshType() const = 0;
    [[nodiscard]] virtual bool CloseShopAfterPurchase() const = 0;
    [[nodiscard]] virtual bool IsVisibleInShop() const = 0;

protected:
    IShopSectionConfig() = default;
    IShopSectionConfig(const IShopSectionConfig&) = default;
    IShopSectionConfig& operator=(const IShopSectionConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
