#pragma once

#include "Quillmoor/UI/Common/SceneObjectGroup.h"
#include "Quillmoor/UI/Common/SceneObjectGroupEntry.h"

namespace Tarnwick::UI::Common {

struct BooleanSceneObjectGroupEntry : SceneObjectGroupEntry<bool> {};

// Two-state UI: the objects for true or for false.
class BooleanSceneObjectGroup final : public SceneObjectGroup<bool, BooleanSceneObjectGroupEntry> {
public:
    using Entry = BooleanSceneObjectGroupEntry;
};

}  // namespace Tarnwick::UI::Common
