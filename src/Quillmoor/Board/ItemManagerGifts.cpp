// The gift box of the board rules object, kept by its gift box service.
#include "Quillmoor/Board/ItemManager.h"

namespace Tarnwick::Quillmoor::Board {

namespace {
using Gameplay::Data::ItemData;
}  // namespace

// This and the methods below forward to giftBox_ and keep no gift state of their own, so a change
// to how gifts are stored or ordered belongs in that service.
Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyGiftBoxSave>> ItemManager::GiftBoxSave()
    const {
    return giftBox_.GiftBoxSave();
}

Tarnwick::Common::Option<std::vector<ItemManager::ItemDataPtr>> ItemManager::Gifts() const {
    return giftBox_.Gifts();
}

int32_t ItemManager::GiftsCount() const {
    return giftBox_.GiftsCount();
}

// The three overloads differ in how the gift is given: as a definition, as an item id or as a
// saved record.
void ItemManager::AddToGifts(const ItemData& definition, bool loadVisuals, bool setAsFirstItem) {
    giftBox_.AddToGifts(definition, loadVisuals, setAsFirstItem);
}

void ItemManager::AddToGifts(std::string_view itemId, bool loadVisuals, bool setAsFirstItem) {
    giftBox_.AddToGifts(itemId, loadVisuals, setAsFirstItem);
}

void ItemManager::AddToGifts(const ItemDataVariables& record, bool loadVisuals, bool setAsFirstItem) {
    giftBox_.AddToGifts(record, loadVisuals, setAsFirstItem);
}

void ItemManager::LoadCurrentGiftVisual() {
    giftBox_.LoadCurrentGiftVisual();
}

// Despite its name this loads no list; it does the same as LoadCurrentGiftVisual.
void ItemManager::LoadGiftsFromPrefs() {
    LoadCurrentGiftVisual();
}

void ItemManager::CollectGift() {
    giftBox_.CollectGift();
}

}  // namespace Tarnwick::Quillmoor::Board
