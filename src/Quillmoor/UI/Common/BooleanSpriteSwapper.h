#pragma once

#include "Quillmoor/UI/Common/SpriteSwapper.h"
#include "Quillmoor/UI/Common/SpriteSwapperEntry.h"

namespace Tarnwick::UI::Common {

struct BooleanSpriteSwapperEntry : SpriteSwapperEntry<bool> {};

// Two-state UI: the sprite for true or for false.
class BooleanSpriteSwapper final : public SpriteSwapper<bool, BooleanSpriteSwapperEntry> {
public:
    using Entry = BooleanSpriteSwapperEntry;
};

}  // namespace Tarnwick::UI::Common
