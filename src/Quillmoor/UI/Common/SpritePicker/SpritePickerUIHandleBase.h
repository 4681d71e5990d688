#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::UI {

// The handle of a sprite picker: the caller puts the current key in Selection before showing the screen.
template <class TResult>
class SpritePickerUIHandleBase : public Tarnwick::UI::UIHandleWithResultBase<TResult> {
public:
    // Highlighted when the screen opens; none when nothing is chosen yet.
    Common::Option<std::string> Selection;

protected:
    SpritePickerUIHandleBase() = default;
};

}  // namespace Tarnwick::Quillmoor::UI
