#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Color.h"

namespace Platform::Ui {
class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class Slider;
}  // namespace Platform::Ui

namespace Platform::Tween {

// Tweens of UI elements. Each targets the component (for Tweens::Kill / IsTweening) and is linked to its
// game object, so it dies with it.

Tween Fade(Ui::CanvasGroup& group, float endAlpha, float duration);
// Images and texts alike.
Tween Fade(Ui::Graphic& graphic, float endAlpha, float duration);
Tween ColorTo(Ui::Graphic& graphic, Ui::Color endValue, float duration);

Tween AnchorPos(Ui::RectTransform& rect, Engine::Vector2 endValue, float duration);
Tween AnchorPosX(Ui::RectTransform& rect, float endValue, float duration);
Tween AnchorPosY(Ui::RectTransform& rect, float endValue, float duration);
Tween SizeDelta(Ui::RectTransform& rect, Engine::Vector2 endValue, float duration);
Tween Pivot(Ui::RectTransform& rect, Engine::Vector2 endValue, float duration);
Tween JumpAnchorPos(Ui::RectTransform& rect, Engine::Vector2 endValue, float jumpPower, int numJumps,
                    float duration);
Tween PunchAnchorPos(Ui::RectTransform& rect, Engine::Vector2 punch, float duration, int vibrato = 10,
                     float elasticity = 1);
Tween ShakeAnchorPos(Ui::RectTransform& rect, float duration, Engine::Vector2 strength, int vibrato = 10,
                     float randomness = 90, bool snapping = false, bool fadeOut = true);

// The slider's value, set (and its change event raised) at every step.
Tween SliderValue(Ui::Slider& slider, float endValue, float duration);
// Scroll positions, 0..1 on each axis.
Tween ScrollNormalizedPos(Ui::ScrollRect& scroll, Engine::Vector2 endValue, float duration);
Tween ScrollHorizontalNormalizedPos(Ui::ScrollRect& scroll, float endValue, float duration);
Tween ScrollVerticalNormalizedPos(Ui::ScrollRect& scroll, float endValue, float duration);

}  // namespace Platform::Tween
