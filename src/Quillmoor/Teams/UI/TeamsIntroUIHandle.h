#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The intro popup the first time the teams screens open; it carries nothing and completes when the screen has
// gone.
class TeamsIntroUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::Teams
