#pragma once

#include <initializer_list>
#include <vector>

#include "Platform/Tween/Keyframe.h"

namespace Platform::Tween {

// A curve through keys, cubic (Hermite) between neighbours using their tangents. Outside the keys it
// holds the first or last value. Used for effect motion and as a custom ease over 0..1.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two points, and a flat-ended S-curve between them.
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd,
                                               float valueEnd);
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                                  float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys.
    [[nodiscard]] float Evaluate(float time) const;

    // Inserts in time order; a key at a time already used replaces it. Returns the key's index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return keys_; }
    [[nodiscard]] int Length() const { return static_cast<int>(keys_.size()); }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    void Sort();

    std::vector<Keyframe> keys_;
};

}  // namespace Platform::Tween
