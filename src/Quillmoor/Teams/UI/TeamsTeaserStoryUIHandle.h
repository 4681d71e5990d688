#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The teaser story before teams unlock; it carries nothing and completes when the screen has gone.
class TeamsTeaserStoryUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::Teams
