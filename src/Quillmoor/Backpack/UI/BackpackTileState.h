#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Backpack/BackpackTileStatus.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::Backpack {

// One backpack tile: an owned slot and a VIP slot wear different backgrounds.
class BackpackTileState final : public Platform::Engine::Component {
public:
    BackpackTileState() = default;
    BackpackTileState(const BackpackTileState&) = default;

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> BasicBackground;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> VipBackground;

    void SetState(BackpackTileStatus backpackTileStatus);
};

}  // namespace Tarnwick::Quillmoor::Backpack
