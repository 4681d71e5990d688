#pragma once

#include <string>

#include "Platform/Engine/Component.h"

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Board {

// Makes one item icon object over each cell of a board's tile layer.
class ItemVisualGenerator : public Platform::Engine::Component {
public:
    // The id the board's generator is bound under.
    std::string ContextId = "Board";

    // One icon per child of `tileParent`, in order, under `iconParent`, at the child's place and of the
    // given size; each cell gets its icon as presenter.
    void GenerateIcons(float sizeX, float sizeY, Platform::Engine::Transform& tileParent,
                       Platform::Engine::Transform& iconParent) const;
};

}  // namespace Tarnwick::Quillmoor::Board
