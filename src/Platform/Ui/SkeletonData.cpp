/*
 * Keeps animation lengths and bone positions in two maps by name; the Add methods return the
 * object itself so that calls can be chained.
 */
#include "Platform/Ui/SkeletonData.h"

#include <algorithm>

namespace Platform::Ui {

SkeletonData& SkeletonData::AddAnimation(std::string name, float seconds) {
    // A negative length is stored as 0, and adding a name again replaces its length.
    animations_[std::move(name)] = std::max(0.0F, seconds);
    return *this;
}

SkeletonData& SkeletonData::AddBone(std::string name, Engine::Vector2 position) {
    bones_[std::move(name)] = position;
    return *this;
}

std::optional<float> SkeletonData::AnimationLength(const std::string& name) const {
    const auto it = animations_.find(name);
    // An empty result tells an unknown name from an animation of length 0.
    if (it == animations_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<Engine::Vector2> SkeletonData::BonePosition(const std::string& name) const {
    const auto it = bones_.find(name);
    if (it == bones_.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace Platform::Ui
