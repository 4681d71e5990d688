#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Quillmoor/Gameplay/Data/IItemIdentifierConfig.h"
#include "Quillmoor/Shop/ShopCatalogPriceType.h"

namespace Tarnwick::Quillmoor::Shop {

// One entry of a shop catalogue: an item (its Identifier) and how it is paid.
class IShopCatalogItemConfig : public Gameplay::Data::IItemIdentifierConfig {
public:
    // As configured; a value outside the enumeration is possible and the entry is then left out.
    [[nodiscard]] virtual ShopCatalogPriceType PriceType() const = 0;
    // Replaces the item's flash-sale price when present.
    [[nodiscard]] virtual Tarnwick::Common::Option<int32_t> PriceAmount() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Shop
