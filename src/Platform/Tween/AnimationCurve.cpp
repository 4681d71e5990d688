#include "Platform/Tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform::Tween {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    Sort();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    }
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (keys_.size() == 1 || time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key after `time`; keys are sorted and `time` lies strictly inside their span.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
        return static_cast<int>(at - keys_.begin());
    }
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) {
        throw std::out_of_range("AnimationCurve::RemoveKey: index out of range");
    }
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Later keys at an equal time win, as AddKey would have it.
    std::vector<Keyframe> unique;
    unique.reserve(keys_.size());
    for (const Keyframe& key : keys_) {
        if (!unique.empty() && unique.back().time == key.time) {
            unique.back() = key;
        } else {
            unique.push_back(key);
        }
    }
    keys_ = std::move(unique);
}

}  // namespace Platform::Tween
