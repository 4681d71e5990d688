#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::UI::Samples {

// The UI sample screen asks for nothing and returns nothing: it shows until closed.
class UiSampleUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::UI::Samples
