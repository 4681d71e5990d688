#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector3.h"

namespace Tarnwick::Quillmoor::Utilities {

// The tutorials' animated hand. A tapping one pulses in place; a travelling one grows, moves from its start
// point to near its end point, fades out there and starts over. Runs on unscaled time, so it moves while the
// game is paused. Points are transform positions (the screen canvas's units).
class FingerPointer : public Platform::Engine::Component {
public:
    Platform::Engine::Vector3 startPoint;
    Platform::Engine::Vector3 endPoint;
    bool clicker = false;
    // Multiplies the animation clock.
    float speed = 1.0F;
    float animTime = 0.0F;
    // Seconds of the clock spent growing, and fading.
    float spawnTime = 1.0F;
    // The full scale, taken when the pointer starts.
    Platform::Engine::Vector3 defScale{1, 1, 1};

    // The clock's travel phase lasts this long.
    static constexpr float TravelTime = 2.5F;

protected:
    void Start() override;
    void Update() override;

private:
    void SetAlpha(float alpha);
};

}  // namespace Tarnwick::Quillmoor::Utilities
