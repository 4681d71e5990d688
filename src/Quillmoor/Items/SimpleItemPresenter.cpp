/*
 * Shows an item's picture by id, or hides the object when there is none; the item overload passes
 * its id on to the id overload.
 */
#include "Quillmoor/Items/SimpleItemPresenter.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"

void SimpleItemPresenter::LoadItem(const Tarnwick::Quillmoor::Gameplay::Data::IItemData* item) {
    // A null item becomes an empty id and so takes the hiding path.
    LoadItem(item != nullptr ? item->ID() : std::string());
}

void SimpleItemPresenter::LoadItem(std::string_view itemId) {
    if (itemId.empty()) {
        GetGameObject().SetActive(false);
        LoadSprite(nullptr);
        return;
    }
    GetGameObject().SetActive(true);
    // Looked up on first need and then kept; if none is found, the next load tries again.
    if (!ItemSpriteCatalog) {
        ItemSpriteCatalog = Tarnwick::Quillmoor::Items::ItemSpriteCatalog::OfGameContext();
    }
    LoadSprite(ItemSpriteCatalog ? ItemSpriteCatalog->SpriteForView(std::string(itemId)) : nullptr);
}

void SimpleItemPresenter::LoadSprite(Platform::Ui::SpritePtr sprite) {
    if (auto* icon = Icon.Get(); icon != nullptr) {
        icon->SetSprite(std::move(sprite));
    }
}
