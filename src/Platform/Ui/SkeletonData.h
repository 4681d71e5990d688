#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Vector2.h"

namespace Platform::Ui {

// What a skeleton stand-in knows of its skeleton: the length of each named animation and where its
// bones sit (in the graphic's rectangle units, relative to its pivot). Made by the template that places
// the skeleton.
class SkeletonData {
public:
    SkeletonData& AddAnimation(std::string name, float seconds);
    SkeletonData& AddBone(std::string name, Engine::Vector2 position);

    [[nodiscard]] std::optional<float> AnimationLength(const std::string& name) const;
    [[nodiscard]] std::optional<Engine::Vector2> BonePosition(const std::string& name) const;
    [[nodiscard]] const std::map<std::string, float>& Animations() const { return animations_; }

private:
    std::map<std::string, float> animations_;
    std::map<std::string, Engine::Vector2> bones_;
};

}  // namespace Platform::Ui
