#pragma once

#include <vector>

#include "Platform/Engine/Object.h"

namespace Tarnwick::Quillmoor::Utilities {

class EngineExtensions {
public:
    EngineExtensions() = delete;

    // Every loaded scene object of type T, active or not; no filter by scene or state.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetAllObjectsOnlyInScene() {
        return Platform::Engine::Object::FindObjectsOfType<T>(true);
    }
};

}  // namespace Tarnwick::Quillmoor::Utilities
