/*
 * Builds the animation of a single coin: it fades in, rises and fades out again. Awake looks up
 * the canvas group that TweenAnimate fades, and the caller gets the finished sequence to place on
 * its own timeline.
 */
#include "Quillmoor/VisualEffects/GainCoinsVisualEffectSingleItemPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::VisualEffects {

GainCoinsVisualEffectSingleItemPresenter::GainCoinsVisualEffectSingleItemPresenter() = default;
GainCoinsVisualEffectSingleItemPresenter::GainCoinsVisualEffectSingleItemPresenter(
    const GainCoinsVisualEffectSingleItemPresenter& other) = default;
GainCoinsVisualEffectSingleItemPresenter::~GainCoinsVisualEffectSingleItemPresenter() = default;

void GainCoinsVisualEffectSingleItemPresenter::Awake() {
    rect_ = GetComponent<Platform::Ui::RectTransform>();
    canvasGroup_ = &GetGameObject().GetOrAddComponent<Platform::Ui::CanvasGroup>();
}

Platform::Tween::Sequence GainCoinsVisualEffectSingleItemPresenter::TweenAnimate() {
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    auto* group = canvasGroup_.Get();
    auto& transform = GetTransform();
    if (group != nullptr) {
        // Applied immediately, not when the sequence plays, so a coin that waits for its turn is
        // already transparent.
        group->SetAlpha(0);
        sequence.Append(Platform::Tween::Fade(*group, 1, InFadeDuration));
    }
    // Read from the current position, so the coin's place at the time of the call decides where it
    // rises from.
    const float start = transform.LocalPosition().y + StartingOffset;
    auto position = transform.LocalPosition();
    position.y = start;
    transform.SetLocalPosition(position);
    // Inserted at 0 to run alongside the fade in; appending would make the coin wait for the fade.
    // Without a canvas group this movement is the whole animation.
    sequence.Insert(0, Platform::Tween::MoveLocalY(transform, start + MovementDistance, AnimationDuration)
                           .SetEase(MovementEase));
    if (group != nullptr) {
        // Placed so that the fade ends together with the movement.
        auto fadeOut = Platform::Tween::Fade(*group, 0, OutFadeDuration);
        // Its start value is read when it starts, after the fade in.
        sequence.Insert(AnimationDuration - OutFadeDuration, fadeOut);
    }
    return sequence;
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
