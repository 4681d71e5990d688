#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

namespace Platform::Ui {
class CanvasGroup;
class RectTransform;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::VisualEffects {

// One coin of the coin burst: it fades in while it rises, and fades out at the end of the rise.
class GainCoinsVisualEffectSingleItemPresenter : public Platform::Engine::Component {
public:
    GainCoinsVisualEffectSingleItemPresenter();
    GainCoinsVisualEffectSingleItemPresenter(const GainCoinsVisualEffectSingleItemPresenter& other);
    ~GainCoinsVisualEffectSingleItemPresenter() override;

    Platform::Tween::Ease MovementEase = Platform::Tween::Ease::OutQuint;
    // Canvas units above the coin's place where the rise starts, and how far it goes.
    float StartingOffset = 0;
    float MovementDistance = 100;
    float AnimationDuration = 0.75F;
    float InFadeDuration = 0.15F;
    float OutFadeDuration = 0.25F;

    // The coin's whole animation, from its place as it is now.
    [[nodiscard]] Platform::Tween::Sequence TweenAnimate();

protected:
    void Awake() override;

private:
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> rect_;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> canvasGroup_;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
