#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Tween/AnimationCurve.h"

namespace Tarnwick::Quillmoor::VisualEffects {

// A slow periodic dimming of the images under it (the clouds). It switches itself off when the scene
// starts; whatever enables it again starts the dimming.
class CloudDimmer : public Platform::Engine::Component {
public:
    // The last dimmer made.
    static CloudDimmer* instance;

    // Dimming over normalised time; 1 dims by a fifth.
    Platform::Tween::AnimationCurve dimCurve;
    float nextDim = 0;
    float animTime = 0;

    // The countdown to the next dimming starts again, 4 to 17 seconds.
    void SetNextDim();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
