#pragma once

#include "Platform/Ui/Color.h"

// The warm brown text of the game's light panels, cards and popups.
namespace Tarnwick::Quillmoor::UI::TextColors {

inline constexpr Platform::Ui::Color Ink(0.22F, 0.16F, 0.12F, 1.0F);
// Secondary lines under an Ink title.
inline constexpr Platform::Ui::Color SoftInk(0.42F, 0.34F, 0.28F, 1.0F);

}  // namespace Tarnwick::Quillmoor::UI::TextColors
