#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Items::UI {

// The one-time explanation of star items; it has no inputs and returns nothing.
class ItemStarLevelTutorialUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::Items::UI
