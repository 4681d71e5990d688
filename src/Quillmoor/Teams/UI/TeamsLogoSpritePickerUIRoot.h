#pragma once

#include <string_view>

#include "Quillmoor/Teams/UI/TeamsLogoSpritePickerUIHandle.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIRootBase.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIRootResult.h"

namespace Tarnwick::Quillmoor::Teams {

// The grid of team logos from the logo catalog; the result is the logo picked, none when closed.
class TeamsLogoSpritePickerUIRoot final
    : public UI::SpritePickerUIRootBase<TeamsLogoSpritePickerUIHandle, UI::SpritePickerUIRootResult> {
public:
    static constexpr std::string_view TypeName = "TeamsLogoSpritePickerUIRoot";

    TeamsLogoSpritePickerUIRoot() = default;
    TeamsLogoSpritePickerUIRoot(const TeamsLogoSpritePickerUIRoot&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
