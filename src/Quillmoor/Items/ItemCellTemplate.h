#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::Items {

class ItemPresenter;

// The board cell's view as the cell template has it: the animator with its states, the icon parent and
// every overlay of ItemPresenter, laid out on the view's own rectangle (which must exist).
class ItemCellTemplate {
public:
    static ItemPresenter& Build(Platform::Engine::GameObject& view);
};

}  // namespace Tarnwick::Quillmoor::Items
