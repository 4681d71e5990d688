/*
 * Fills a slot with an item's picture and its helps; the two parts are independent, so a missing
 * image or label does not stop the other.
 */
#include "Quillmoor/Teams/Gifting/TeamsGiftingItemSlotPresenter.h"

#include <string>

#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItem.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

void TeamsGiftingItemSlotPresenter::Setup(const ITeamsGiftingRecommendedItem& item) {
    if (Platform::Ui::Image* image = ItemImage.Get(); image != nullptr && item.ItemData()) {
        const std::string& id = item.ItemData()->ID();
        const auto catalog =
            ItemSpriteCatalog ? ItemSpriteCatalog : Items::ItemSpriteCatalog::OfGameContext();
        // With no catalogue to be had, the sprite is created straight from the item id.
        image->SetSprite(catalog ? catalog->SpriteForView(id) : Platform::Ui::Sprite::Create(id));
    }
    if (Platform::Ui::Text* label = HelpAmountLabel.Get()) {
        label->SetText(std::to_string(item.RequiredHelps()));
    }
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
