#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class SkeletonGraphic;
}

namespace Tarnwick::Quillmoor::VisualEffects {

// A scene script for trying two skeletal UI animations by hand; nothing in the game calls it.
class SkeletonTest : public Platform::Engine::Component {
public:
    SkeletonTest();
    SkeletonTest(const SkeletonTest& other);
    ~SkeletonTest() override;

    Platform::Engine::ObjectRef<Platform::Ui::SkeletonGraphic> skeletonGraphic;
    std::string firstAnimation;
    std::string secondAnimation;

    // Transparent, with no animation playing.
    void Clear();
    void PlayFirst();
    void PlaySecond();
    // The first, then the second.
    void PlayBoth();

private:
    void Play(const std::string& animation);
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
