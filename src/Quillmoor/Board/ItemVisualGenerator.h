#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Board {

// Makes one item icon object over each cell of a board's tile layer.
class ItemVisualGenerator : public Platform::Engine::Component {
public:
    // The id the board's generator is bound under.
    std::string ContextId = "Board";

    // Keeps the container and binds this generator in it under `ContextId`, unless one is bound already.
    void Setup(std::shared_ptr<Platform::Di::Container> container);
    void PostSetup() { TryRegisterToContainer(); }

    // One icon per child of `tileParent`, in order, under `iconParent`, at the child's place and of the
    // given size; each cell gets its icon as presenter.
    void GenerateIcons(float sizeX, float sizeY, Platform::Engine::Transform& tileParent,
                       Platform::Engine::Transform& iconParent) const;

private:
    void TryRegisterToContainer();

    std::shared_ptr<Platform::Di::Container> container_;
};

}  // namespace Tarnwick::Quillmoor::Board
