#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::Localization {

// The language choice screen's template: a screen canvas with "Background" (a dimmer that takes taps) and
// "Content" (a panel with "Title", "CloseButton", the list "LanguageSelectionButtonsParent",
// "ConfirmButton" and the hidden "SelectionButtonTemplate": a button with "Icon", "Name" and "Checkmark").
class ChangeLanguageUITemplate {
public:
    ChangeLanguageUITemplate() = delete;

    static constexpr std::string_view Address = "UIRoots/ChangeLanguageUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "LanguageSelection/Title";
    static constexpr std::string_view ConfirmTerm = "LanguageSelection/Confirm";

    static void Build(Platform::Engine::GameObject& root);
    // Registers Build under Address, unless something answers to it already.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Localization
