#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::UI {

// What a sprite picker returns: the confirmed key, or none when the player left without confirming.
class SpritePickerUIRootResult : public Tarnwick::UI::IUIResult {
public:
    SpritePickerUIRootResult() = default;

    Common::Option<std::string> Selection;
};

}  // namespace Tarnwick::Quillmoor::UI
