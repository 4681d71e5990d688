#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// What an item factory made: the copy of a template.
class IItemFactoryProduct {
public:
    virtual ~IItemFactoryProduct() = default;

    [[nodiscard]] virtual Platform::Engine::GameObject* SceneObject() const = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
