#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The story that opens teams when they unlock; it carries nothing and completes when the screen has gone.
class TeamsIntroStoryUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::Teams
