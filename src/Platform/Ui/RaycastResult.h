#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector2.h"

namespace Platform::Ui {

class Graphic;
class Camera;

// A graphic under a screen point; `depth` grows towards the front (the draw order).
struct RaycastResult {
    Engine::ObjectRef<Engine::GameObject> gameObject;
    Graphic* graphic = nullptr;
    const Camera* eventCamera = nullptr;
    int depth = -1;
    Engine::Vector2 screenPosition;

    [[nodiscard]] bool IsValid() const { return gameObject.Get() != nullptr; }
    [[nodiscard]] Engine::GameObject* GameObject() const { return gameObject.Get(); }
};

}  // namespace Platform::Ui
