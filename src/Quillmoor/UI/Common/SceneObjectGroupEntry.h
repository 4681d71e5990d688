#pragma once

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"

namespace Tarnwick::UI::Common {

// The objects shown for one key.
template <class TKey>
struct SceneObjectGroupEntry {
    TKey Key{};
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> SceneObjects;
};

}  // namespace Tarnwick::UI::Common
