#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::Utilities {

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    // The object's component of type T, added when it has none.
    template <class T>
    static T& GetOrAddComponent(Platform::Engine::GameObject& gameObject) {
        return gameObject.GetOrAddComponent<T>();
    }

    // The same, on the component's object.
    template <class T>
    static T& GetOrAddComponent(const Platform::Engine::Component& component) {
        return GetOrAddComponent<T>(component.GetGameObject());
    }
};

}  // namespace Tarnwick::Quillmoor::Utilities
