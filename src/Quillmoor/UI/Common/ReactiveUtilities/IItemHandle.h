#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// What a collection view keeps for one element: the element's item view.
class IItemHandle {
public:
    virtual ~IItemHandle() = default;

    // Null once the item view is destroyed.
    [[nodiscard]] virtual Platform::Engine::GameObject* SceneObject() const = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
