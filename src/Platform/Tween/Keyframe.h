#pragma once

namespace Platform::Tween {

// One key of an animation curve: a value at a time, with the slopes arriving at and leaving the key.
// An infinite tangent holds the value until the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue, float in = 0, float out = 0)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace Platform::Tween
