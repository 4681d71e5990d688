/*
 * Finds unit definitions by unit id, by live unit or by store product. The two GetShopData forms
 * lead to FindShopData, so they share its matching rule.
 */
#include "Quillmoor/Shop/ShopConfigExtensions.h"

#include "Platform/Core/AsciiCase.h"
#include "Quillmoor/Shop/IShopConfig.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"

namespace Tarnwick::Quillmoor::Shop {

// Scans in row order, so "Gem_Pack" finds a row "gem_pack", and the earlier of two such rows wins.
// The pointer refers into the config's own rows, or is null when none matches.
const ShopData* ShopConfigExtensions::FindShopData(const IShopConfig& config, std::string_view unitId) {
    for (const auto& row : config.ShopDataCollection()) {
        if (Platform::EqualsIgnoreAsciiCase(row.Identifier(), unitId)) {
            return &row;
        }
    }
    return nullptr;
}

Tarnwick::Common::Option<ShopData> ShopConfigExtensions::GetShopData(const IShopConfig& config,
                                                                     const ShopDataVariables& unit) {
    const ShopData* found = FindShopData(config, unit.shopDataName);
    // Copies the row, so the result does not depend on the config's lifetime.
    return found ? Tarnwick::Common::Option<ShopData>(*found) : Tarnwick::Common::Option<ShopData>();
}

Tarnwick::Common::Option<ShopData> ShopConfigExtensions::GetShopData(const IShopConfig& config,
                                                                     std::string_view productId,
                                                                     const ShopAggregate& shop) {
    const auto unit = shop.GetShopUnitForIAP(productId);
    return unit ? GetShopData(config, *unit) : Tarnwick::Common::Option<ShopData>();
}

}  // namespace Tarnwick::Quillmoor::Shop
