#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::VisualEffects {

// A short burst: the children of its object fly out evenly around it by `radius` canvas units while they
// fade, on unscaled time, then the whole object goes.
class EffectBurst : public Platform::Engine::Component {
public:
    float radius = 90;
    float duration = 0.45F;
    // The children's scale at the end of the burst (they start at their own).
    float endScale = 0.4F;

protected:
    void Start() override;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
