/*
 * Plays the two named animations on track 0 of a skeleton graphic, alone or in a row; without a
 * valid graphic every call does nothing.
 */
#include "Quillmoor/VisualEffects/SkeletonTest.h"

#include "Platform/Ui/AnimationState.h"
#include "Platform/Ui/SkeletonGraphic.h"

namespace Tarnwick::Quillmoor::VisualEffects {

SkeletonTest::SkeletonTest() = default;
SkeletonTest::SkeletonTest(const SkeletonTest& other) = default;
SkeletonTest::~SkeletonTest() = default;

void SkeletonTest::Clear() {
    if (auto* graphic = skeletonGraphic.Get(); graphic != nullptr && graphic->IsValid()) {
        // Clearing the tracks does not reset the pose, so the alpha is what hides the skeleton.
        graphic->SetAlpha(0);
        graphic->GetAnimationState().ClearTracks();
    }
}

void SkeletonTest::Play(const std::string& animation) {
    if (auto* graphic = skeletonGraphic.Get(); graphic != nullptr && graphic->IsValid()) {
        // Clear leaves the alpha at 0, so each play has to restore it.
        graphic->SetAlpha(1);
        graphic->GetAnimationState().SetAnimation(0, animation, false);
    }
}

void SkeletonTest::PlayFirst() {
    Play(firstAnimation);
}

void SkeletonTest::PlaySecond() {
    Play(secondAnimation);
}

void SkeletonTest::PlayBoth() {
    if (auto* graphic = skeletonGraphic.Get(); graphic != nullptr && graphic->IsValid()) {
        graphic->SetAlpha(1);
        graphic->GetAnimationState().SetAnimation(0, firstAnimation, false);
        // Queued behind the first on the same track; a second SetAnimation would replace the first
        // at once.
        graphic->GetAnimationState().AddAnimation(0, secondAnimation, false, 0);
    }
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
