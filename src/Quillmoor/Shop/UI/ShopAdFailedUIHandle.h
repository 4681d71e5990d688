#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Shop {

// Tells the player a rewarded ad for a shop unit could not be shown.
class ShopAdFailedUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::Shop
