/*
 * Waits out a random pause on unscaled time, plays one pass of the dimming curve over the child
 * images, then draws a new pause.
 */
#include "Quillmoor/VisualEffects/CloudDimmer.h"

#include "Platform/Core/Random.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/Image.h"

namespace Tarnwick::Quillmoor::VisualEffects {

CloudDimmer* CloudDimmer::instance = nullptr;

void CloudDimmer::Awake() {
    instance = this;
    SetNextDim();
}

void CloudDimmer::Start() {
    SetEnabled(false);
}

void CloudDimmer::OnDestroy() {
    // A later dimmer may have taken the slot, so it is cleared only by its holder.
    if (instance == this) {
        instance = nullptr;
    }
}

void CloudDimmer::SetNextDim() {
    nextDim = Platform::Random::Shared().Range(4.0F, 17.0F);
}

void CloudDimmer::Update() {
    const float dt = Platform::Engine::Time::UnscaledDeltaTime();
    nextDim -= dt;
    // During a pass nextDim stays below zero, so this test lets the frames through until
    // SetNextDim.
    if (nextDim >= 0) {
        return;
    }
    // One pass takes about 3 seconds (1 / 0.33).
    animTime += dt * 0.33F;
    // A curve value of 0.5 gives an alpha of 0.9.
    const float alpha = 1 - 0.2F * dimCurve.Evaluate(animTime);
    for (auto* image : GetGameObject().GetComponentsInChildren<Platform::Ui::Image>(true)) {
        image->SetAlpha(alpha);
    }
    if (animTime > 1) {
        SetNextDim();
        animTime = 0;
    }
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
