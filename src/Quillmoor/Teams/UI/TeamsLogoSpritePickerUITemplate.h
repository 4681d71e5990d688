#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Teams {

// The logo picker's template at "UIRoots/TeamsLogoSpritePickerUIRoot.prefab": the shared picker look over
// the "TeamsLogosSpriteCatalog", each logo "Content/Grid/Entry_<key>", then "ConfirmButton" and
// "CloseButton".
class TeamsLogoSpritePickerUITemplate {
public:
    static constexpr std::string_view TitleTerm = "Teams/Logo/Title";
    static constexpr std::string_view ConfirmTerm = "Teams/Logo/Confirm";

    TeamsLogoSpritePickerUITemplate() = delete;

    // Registers the template unless something answers to its address already.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Teams
