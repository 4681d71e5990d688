#include "Quillmoor/Items/ItemPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Sprite.h"

namespace Tarnwick::Quillmoor::Items {

Platform::Ui::Image* ItemPresenter::GetIcon() const {
    return GetComponent<Platform::Ui::Image>();
}

void ItemPresenter::SetIcon(std::string_view itemId) {
    iconKey_ = std::string(itemId);
    auto* icon = GetIcon();
    if (icon == nullptr) {
        return;
    }
    // Sprite keys are the item ids until the item sprite catalogue maps them.
    icon->SetSprite(iconKey_.empty() ? nullptr : Platform::Ui::Sprite::Create(iconKey_));
    icon->SetEnabled(!iconKey_.empty());
}

}  // namespace Tarnwick::Quillmoor::Items
