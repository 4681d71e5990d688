#pragma once

#include "Platform/Ui/Sprite.h"

namespace Tarnwick::UI::Common {

// The sprite shown for one key.
template <class TKey>
struct SpriteSwapperEntry {
    TKey Key{};
    Platform::Ui::SpritePtr Value;
};

}  // namespace Tarnwick::UI::Common
