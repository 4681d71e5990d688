/*
 * Maps a row's label text to a tag value, falling back to None without an error for text it does
 * not know.
 */
#include "Quillmoor/Shop/ShopDataVariablesExtensions.h"

#include "Quillmoor/Shop/IReadOnlyShopData.h"

namespace Tarnwick::Quillmoor::Shop {

UITagLabel ShopDataVariablesExtensions::GetUITagLabel(const IReadOnlyShopData& data) {
    if (data.UITagLabelName() == "mark_best_value") {
        return UITagLabel::BestValue;
    }
    if (data.UITagLabelName() == "mark_popular") {
        return UITagLabel::Popular;
    }
    return UITagLabel::None;
}

}  // namespace Tarnwick::Quillmoor::Shop
