#pragma once

#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIHandleBase.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIRootResult.h"

namespace Tarnwick::Quillmoor::Teams {

// The team logo picker, opened on the form's current logo key.
class TeamsLogoSpritePickerUIHandle final
    : public UI::SpritePickerUIHandleBase<UI::SpritePickerUIRootResult> {
public:
    TeamsLogoSpritePickerUIHandle() = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
