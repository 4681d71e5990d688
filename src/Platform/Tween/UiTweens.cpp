/*
 * Builds tweens for UI components from pairs of plain read and write functions, one pair per
 * property. Each public function passes its pair to Shortcut, which wraps both in accessors that
 * check the component still exists, calls the chosen Tweens factory and binds the result to the
 * component and its game object. The value type shared by the pair selects the factory overload,
 * so a reader and its writer must agree on it exactly.
 */
#include "Platform/Tween/UiTweens.h"

#include "Platform/Tween/detail/Targeted.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"

namespace Platform::Tween {
namespace {

using detail::kJump;
using detail::kPunch;
using detail::kShake;
using detail::kTo;
using detail::Shortcut;
using Engine::Vector2;
using Engine::Vector3;
using Ui::CanvasGroup;
using Ui::Graphic;
using Ui::RectTransform;
using Ui::ScrollRect;
using Ui::Slider;

// The pairs are plain functions because Shortcut deduces the component and value types from
// function pointers; a lambda passed there would not deduce.
float ReadGroupAlpha(const CanvasGroup& g) {
    return g.Alpha();
}
void WriteGroupAlpha(CanvasGroup& g, float a) {
    g.SetAlpha(a);
}
float ReadGraphicAlpha(const Graphic& g) {
    return g.Alpha();
}
void WriteGraphicAlpha(Graphic& g, float a) {
    g.SetAlpha(a);
}
Ui::Color ReadColor(const Graphic& g) {
    return g.GetColor();
}
void WriteColor(Graphic& g, Ui::Color c) {
    g.SetColor(c);
}
Vector2 ReadAnchored(const RectTransform& r) {
    return r.AnchoredPosition();
}
void WriteAnchored(RectTransform& r, Vector2 v) {
    r.SetAnchoredPosition(v);
}
float ReadAnchoredX(const RectTransform& r) {
    return r.AnchoredPosition().x;
}
// Takes y from the rect at each write, not from the tween's start, so an X and a Y tween can run
// side by side: at (10, 50), writing x 30 gives (30, 50).
void WriteAnchoredX(RectTransform& r, float x) {
    r.SetAnchoredPosition({x, r.AnchoredPosition().y});
}
float ReadAnchoredY(const RectTransform& r) {
    return r.AnchoredPosition().y;
}
void WriteAnchoredY(RectTransform& r, float y) {
    r.SetAnchoredPosition({r.AnchoredPosition().x, y});
}
// Jump, Punch and Shake work on Vector3, so the flat position is widened here and narrowed again
// in WriteAnchored3.
Vector3 ReadAnchored3(const RectTransform& r) {
    return Vector3(r.AnchoredPosition());
}
// z has no place in an anchored position and is dropped.
void WriteAnchored3(RectTransform& r, Vector3 v) {
    r.SetAnchoredPosition(v.XY());
}
Vector2 ReadSize(const RectTransform& r) {
    return r.SizeDelta();
}
void WriteSize(RectTransform& r, Vector2 v) {
    r.SetSizeDelta(v);
}
Vector2 ReadPivot(const RectTransform& r) {
    return r.Pivot();
}
void WritePivot(RectTransform& r, Vector2 v) {
    r.SetPivot(v);
}

float ReadSlider(const Slider& s) {
    return s.Value();
}
void WriteSlider(Slider& s, float v) {
    s.SetValue(v);
}
Vector2 ReadScroll(const ScrollRect& s) {
    return s.NormalizedPosition();
}
void WriteScroll(ScrollRect& s, Vector2 v) {
    s.SetNormalizedPosition(v);
}
float ReadScrollX(const ScrollRect& s) {
    return s.HorizontalNormalizedPosition();
}
void WriteScrollX(ScrollRect& s, float v) {
    s.SetHorizontalNormalizedPosition(v);
}
float ReadScrollY(const ScrollRect& s) {
    return s.VerticalNormalizedPosition();
}
void WriteScrollY(ScrollRect& s, float v) {
    s.SetVerticalNormalizedPosition(v);
}

}  // namespace

Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Shortcut(kTo, group, &ReadGroupAlpha, &WriteGroupAlpha, endAlpha, duration);
}

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return Shortcut(kTo, graphic, &ReadGraphicAlpha, &WriteGraphicAlpha, endAlpha, duration);
}

Tween ColorTo(Graphic& graphic, Ui::Color endValue, float duration) {
    return Shortcut(kTo, graphic, &ReadColor, &WriteColor, endValue, duration);
}

// Writes both axes at every step, so it competes with a running AnchorPosX or AnchorPosY on the
// same rect.
Tween AnchorPos(RectTransform& rect, Vector2 endValue, float duration) {
    return Shortcut(kTo, rect, &ReadAnchored, &WriteAnchored, endValue, duration);
}

Tween AnchorPosX(RectTransform& rect, float endValue, float duration) {
    return Shortcut(kTo, rect, &ReadAnchoredX, &WriteAnchoredX, endValue, duration);
}

Tween AnchorPosY(RectTransform& rect, float endValue, float duration) {
    return Shortcut(kTo, rect, &ReadAnchoredY, &WriteAnchoredY, endValue, duration);
}

Tween SizeDelta(RectTransform& rect, Vector2 endValue, float duration) {
    return Shortcut(kTo, rect, &ReadSize, &WriteSize, endValue, duration);
}

Tween Pivot(RectTransform& rect, Vector2 endValue, float duration) {
    return Shortcut(kTo, rect, &ReadPivot, &WritePivot, endValue, duration);
}

// endValue is the position to land on, while jumpPower is a height along y.
Tween JumpAnchorPos(RectTransform& rect, Vector2 endValue, float jumpPower, int numJumps, float duration) {
    return Shortcut(kJump, rect, &ReadAnchored3, &WriteAnchored3, Vector3(endValue), jumpPower, numJumps,
                    duration);
}

// punch is an offset from where the rect is when the tween starts, not a position, and the rect
// ends where it began.
Tween PunchAnchorPos(RectTransform& rect, Vector2 punch, float duration, int vibrato, float elasticity) {
    return Shortcut(kPunch, rect, &ReadAnchored3, &WriteAnchored3, Vector3(punch), duration, vibrato,
                    elasticity);
}

// Shortcut forwards the arguments by position, so duration stays ahead of strength, as
// Tweens::Shake takes them.
Tween ShakeAnchorPos(RectTransform& rect, float duration, Vector2 strength, int vibrato, float randomness,
                     bool snapping, bool fadeOut) {
    return Shortcut(kShake, rect, &ReadAnchored3, &WriteAnchored3, duration, Vector3(strength), vibrato,
                    randomness, snapping, fadeOut);
}

// endValue is in the units of the slider's own value, unlike the 0..1 positions of the scroll
// functions below.
Tween SliderValue(Slider& slider, float endValue, float duration) {
    return Shortcut(kTo, slider, &ReadSlider, &WriteSlider, endValue, duration);
}

Tween ScrollNormalizedPos(ScrollRect& scroll, Vector2 endValue, float duration) {
    return Shortcut(kTo, scroll, &ReadScroll, &WriteScroll, endValue, duration);
}

Tween ScrollHorizontalNormalizedPos(ScrollRect& scroll, float endValue, float duration) {
    return Shortcut(kTo, scroll, &ReadScrollX, &WriteScrollX, endValue, duration);
}

// Shares its target with the horizontal one, so a target-wide kill for this component ends both.
Tween ScrollVerticalNormalizedPos(ScrollRect& scroll, float endValue, float duration) {
    return Shortcut(kTo, scroll, &ReadScrollY, &WriteScrollY, endValue, duration);
}

}  // namespace Platform::Tween
