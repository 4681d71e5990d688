#pragma once

#include "Quillmoor/Shop/UITagLabel.h"

namespace Tarnwick::Quillmoor::Shop {

class IReadOnlyShopData;

class ShopDataVariablesExtensions {
public:
    ShopDataVariablesExtensions() = delete;

    // "mark_best_value" and "mark_popular" exactly (case counts); anything else has no tag.
    [[nodiscard]] static UITagLabel GetUITagLabel(const IReadOnlyShopData& data);
};

}  // namespace Tarnwick::Quillmoor::Shop
