#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::VisualEffects {

// Spawns the scene's floating effects. A scene placeholder until its feature lands; its members do nothing
// yet.
class EffectSpawner : public Platform::Engine::Component {
public:
    static EffectSpawner* instance;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
