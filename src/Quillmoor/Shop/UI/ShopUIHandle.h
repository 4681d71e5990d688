#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Shop {

// The input of the shop screen.
class ShopUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::Shop
