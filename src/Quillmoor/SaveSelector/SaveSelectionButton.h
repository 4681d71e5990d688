#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Color.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::GameSave {
class PlayerSave;
}

namespace Tarnwick::Quillmoor::SaveSelector {

// One copy of the save on the selector: level, gems, coins, town name and last save time; sits on an object
// that also carries the button that picks it.
class SaveSelectionButton final : public Platform::Engine::Component {
public:
    static constexpr const char* UnknownValue = "?";

    Platform::Engine::ObjectRef<Platform::Ui::Text> LevelText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TownNameText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> HardCurrencyText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> SoftCurrencyText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TimeStampText;
    Platform::Ui::Color NormalColor = Platform::Ui::Color::White();
    Platform::Ui::Color SelectedColor = Platform::Ui::Color::White();

    [[nodiscard]] Platform::Ui::Button* Button() const;

    // Values whose sub-save is missing show UnknownValue.
    void Setup(const GameSave::PlayerSave& save);
    void SetSafeValues();
    // Only the resting colours change; pressed and disabled keep the template's look.
    void SetSelected(bool isSelected);
};

}  // namespace Tarnwick::Quillmoor::SaveSelector
