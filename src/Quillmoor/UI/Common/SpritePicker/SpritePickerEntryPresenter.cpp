/*
 * Forwards a grid cell's clicks and applies its sprite and highlight; the two images are optional,
 * the button is not.
 */
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerEntryPresenter.h"

#include <stdexcept>

#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"

namespace Tarnwick::Quillmoor::UI {

Platform::Ui::UiEvent<>& SpritePickerEntryPresenter::OnClick() {
    // A reference must be returned, so a missing button cannot be passed over quietly as a missing
    // image is.
    if (!Button) {
        throw std::logic_error("SpritePickerEntryPresenter needs its Button");
    }
    return Button->OnClick();
}

void SpritePickerEntryPresenter::Setup(const Platform::Ui::SpritePtr& sprite, bool isSelected) {
    if (Image) {
        Image->SetSprite(sprite);
    }
    OnSelectionChanged(isSelected);
}

void SpritePickerEntryPresenter::OnSelectionChanged(bool isSelected) {
    if (SelectorImage) {
        SelectorImage->SetEnabled(isSelected);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
