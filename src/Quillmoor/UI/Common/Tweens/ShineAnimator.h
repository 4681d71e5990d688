#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class ShineGraphic;
}

// Sweeps a shine across its parent again and again on unscaled time: a pass, then a pause while the band
// is out of sight. The parent gets a mask so the band stays inside it.
class ShineAnimator : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::ShineGraphic> shineEffect;
    float animTime = 0;

protected:
    void Awake() override;
    void Update() override;
};
