/*
 * Fills one entry of a chain row. SetupWithData first decides whether the item may be seen at all,
 * then sets picture, highlight, arrow and number, and leaves the choice between number and star
 * badge to SetupStarLevel. Unset object references are skipped, so a template may lack some of the
 * parts.
 */
#include "Quillmoor/Items/UI/ChainLinkPartPresenter.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/StarLevelPresenter.h"

namespace Tarnwick::Quillmoor::Items::UI {

namespace {

void SetShown(const Platform::Engine::ObjectRef<Platform::Engine::GameObject>& target, bool shown) {
    if (Platform::Engine::GameObject* object = target.Get()) {
        object->SetActive(shown);
    }
}

}  // namespace

void ChainLinkPartPresenter::SetupWithData(const Gameplay::Data::IItemData& item,
                                           const IItemDiscoveryController* discovery, bool shouldShowArrow,
                                           bool isSelected, int index, bool isLastItem) {
    // Applies to an item of any kind, star or not. Without a discovery controller no entry is
    // hidden.
    if (discovery != nullptr && !discovery->IsItemTeased(item)) {
        SetupHidden();
        return;
    }
    // The null test has to stay first, as it keeps the two calls after it from using a null
    // controller.
    const bool known =
        discovery == nullptr || discovery->IsItemDiscovered(item) || discovery->IsItemRevealed(item);
    if (Platform::Ui::Image* image = Item.Get()) {
        if (known) {
            // Looked up at the first known item and then kept; while the lookup finds nothing,
            // later calls try again.
            if (!ItemSpriteCatalog) {
                ItemSpriteCatalog = Items::ItemSpriteCatalog::OfGameContext();
            }
            image->SetSprite(ItemSpriteCatalog ? ItemSpriteCatalog->SpriteForView(item.ID()) : nullptr);
            // White undoes the tint that an earlier unknown item may have left on the image.
            image->SetColor(Platform::Ui::Color(1, 1, 1, 1));
        } else {
            image->SetSprite(UndiscoveredIcon);
            image->SetColor(UndiscoveredColor);
        }
    }
    SetShown(SelectedObject, isSelected);
    SetShown(SelectedObjectBackground, isSelected);
    SetShown(Arrow, shouldShowArrow);
    if (Platform::Ui::Text* label = ItemNumberLabel.Get()) {
        // The index counts from zero, so the first entry reads 1.
        label->SetText(std::to_string(index + 1));
    }
    SetupStarLevel(item, isLastItem);
}

void ChainLinkPartPresenter::SetupStarLevel(const Gameplay::Data::IItemData& item, bool isLastItem) {
    const auto star = item.StarLevelAttribute();
    if (Platform::Ui::Text* label = ItemNumberLabel.Get()) {
        label->GetGameObject().SetActive(!star.HasValue());
    }
    Items::StarLevelPresenter* badge = StarLevelPresenter.Get();
    if (badge == nullptr) {
        return;
    }
    // The attribute is walked like a list of at most one value. The return inside the loop leaves
    // SetupHidden to items without a star level.
    for (const auto& attribute : star) {
        // The last item of the chain counts as the max level, so its badge shows the max-level
        // star without a number.
        badge->SetupWithLevel(attribute.StarLevel, isLastItem);
        return;
    }
    badge->SetupHidden();
}

void ChainLinkPartPresenter::SetupHidden() {
    SetActive(false);
}

void ChainLinkPartPresenter::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

}  // namespace Tarnwick::Quillmoor::Items::UI
