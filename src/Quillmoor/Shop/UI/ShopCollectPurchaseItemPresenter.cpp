/*
 * Fills one entry with a picture and a number: each setup method picks a sprite and hands it with
 * the amount to Show, which writes them into whichever widgets are set. InstantiateIconCopy clones
 * the icon as last filled, so a setup has to run before it.
 */
#include "Quillmoor/Shop/UI/ShopCollectPurchaseItemPresenter.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"

namespace Tarnwick::Quillmoor::Shop {

void ShopCollectPurchaseItemPresenter::SetupForEnergy(int32_t amount) {
    Show(EnergySprite, amount);
}

void ShopCollectPurchaseItemPresenter::SetupForCoins(int32_t amount) {
    Show(CoinsSprite, amount);
}

void ShopCollectPurchaseItemPresenter::SetupForGems(int32_t amount) {
    Show(GemsSprite, amount);
}

void ShopCollectPurchaseItemPresenter::SetupForSingleItem(const Gameplay::Data::IItemData& item,
                                                          int32_t count) {
    // Looked up on the first item and kept for later calls; a null result is looked up again next
    // time.
    if (!ItemSpriteCatalog) {
        ItemSpriteCatalog = Items::ItemSpriteCatalog::OfGameContext();
    }
    Platform::Ui::SpritePtr sprite;
    if (ItemSpriteCatalog) {
        ItemSpriteCatalog->TryResolve(item.ID(), sprite);
    }
    Show(sprite, count);
}

void ShopCollectPurchaseItemPresenter::Show(const Platform::Ui::SpritePtr& sprite, int32_t amount) {
    if (Platform::Ui::Image* icon = Icon.Get()) {
        icon->SetSprite(sprite);
    }
    // The collect screen's template keeps this label inactive, so it has to be switched on here.
    if (Platform::Ui::Text* label = AmountLabel.Get()) {
        label->GetGameObject().SetActive(true);
        // Plain digits whatever the player's language.
        label->SetText(std::to_string(amount));
    }
}

Platform::Ui::Image* ShopCollectPurchaseItemPresenter::InstantiateIconCopy(
    Platform::Engine::Transform& parent) {
    Platform::Ui::Image* icon = Icon.Get();
    if (icon == nullptr) {
        return nullptr;
    }
    // Passing true keeps the world position under the new parent, which gives Fly its starting
    // point.
    return Platform::Engine::Object::Instantiate(*icon, &parent, true);
}

}  // namespace Tarnwick::Quillmoor::Shop
