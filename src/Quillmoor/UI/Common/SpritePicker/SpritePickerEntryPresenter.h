#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {
class Button;
class Image;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::UI {

// One cell of a sprite picker's grid: the sprite, and a highlight shown exactly while it is the choice.
class SpritePickerEntryPresenter : public Platform::Engine::Component {
public:
    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<Platform::Ui::Image> Image;
    Platform::Engine::ObjectRef<Platform::Ui::Image> SelectorImage;

    // The click event of Button itself: listeners added here are Button's.
    [[nodiscard]] Platform::Ui::UiEvent<>& OnClick();

    void Setup(const Platform::Ui::SpritePtr& sprite, bool isSelected);
    void OnSelectionChanged(bool isSelected);
};

}  // namespace Tarnwick::Quillmoor::UI
