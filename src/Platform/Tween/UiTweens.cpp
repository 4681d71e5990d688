#include "Platform/Tween/UiTweens.h"

#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/detail/Targeted.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"

namespace Platform::Tween {
namespace {

using detail::Bind;
using detail::Reader;
using detail::Writer;
using Engine::Vector2;
using Engine::Vector3;
using Ui::CanvasGroup;
using Ui::Graphic;
using Ui::RectTransform;
using Ui::ScrollRect;
using Ui::Slider;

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
void WriteAnchoredX(RectTransform& r, float x) {
    r.SetAnchoredPosition({x, r.AnchoredPosition().y});
}
float ReadAnchoredY(const RectTransform& r) {
    return r.AnchoredPosition().y;
}
void WriteAnchoredY(RectTransform& r, float y) {
    r.SetAnchoredPosition({r.AnchoredPosition().x, y});
}
Vector3 ReadAnchored3(const RectTransform& r) {
    return Vector3(r.AnchoredPosition());
}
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
    return Bind(
        Tweens::To(Reader(group, &ReadGroupAlpha), Writer(group, &WriteGroupAlpha), endAlpha, duration),
        group);
}

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return Bind(Tweens::To(Reader(graphic, &ReadGraphicAlpha), Writer(graphic, &WriteGraphicAlpha), endAlpha,
                           duration),
                graphic);
}

Tween ColorTo(Graphic& graphic, Ui::Color endValue, float duration) {
    return Bind(Tweens::To(Reader(graphic, &ReadColor), Writer(graphic, &WriteColor), endValue, duration),
                graphic);
}

Tween AnchorPos(RectTransform& rect, Vector2 endValue, float duration) {
    return Bind(Tweens::To(Reader(rect, &ReadAnchored), Writer(rect, &WriteAnchored), endValue, duration),
                rect);
}

Tween AnchorPosX(RectTransform& rect, float endValue, float duration) {
    return Bind(Tweens::To(Reader(rect, &ReadAnchoredX), Writer(rect, &WriteAnchoredX), endValue, duration),
                rect);
}

Tween AnchorPosY(RectTransform& rect, float endValue, float duration) {
    return Bind(Tweens::To(Reader(rect, &ReadAnchoredY), Writer(rect, &WriteAnchoredY), endValue, duration),
                rect);
}

Tween SizeDelta(RectTransform& rect, Vector2 endValue, float duration) {
    return Bind(Tweens::To(Reader(rect, &ReadSize), Writer(rect, &WriteSize), endValue, duration), rect);
}

Tween Pivot(RectTransform& rect, Vector2 endValue, float duration) {
    return Bind(Tweens::To(Reader(rect, &ReadPivot), Writer(rect, &WritePivot), endValue, duration), rect);
}

Tween JumpAnchorPos(RectTransform& rect, Vector2 endValue, float jumpPower, int numJumps, float duration) {
    return Bind(Tweens::Jump(Reader(rect, &ReadAnchored3), Writer(rect, &WriteAnchored3), Vector3(endValue),
                             jumpPower, numJumps, duration),
                rect);
}

Tween PunchAnchorPos(RectTransform& rect, Vector2 punch, float duration, int vibrato, float elasticity) {
    return Bind(Tweens::Punch(Reader(rect, &ReadAnchored3), Writer(rect, &WriteAnchored3), Vector3(punch),
                              duration, vibrato, elasticity),
                rect);
}

Tween ShakeAnchorPos(RectTransform& rect, float duration, Vector2 strength, int vibrato, float randomness,
                     bool snapping, bool fadeOut) {
    return Bind(Tweens::Shake(Reader(rect, &ReadAnchored3), Writer(rect, &WriteAnchored3), duration,
                              Vector3(strength), vibrato, randomness, snapping, fadeOut),
                rect);
}

Tween SliderValue(Slider& slider, float endValue, float duration) {
    return Bind(Tweens::To(Reader(slider, &ReadSlider), Writer(slider, &WriteSlider), endValue, duration),
                slider);
}

Tween ScrollNormalizedPos(ScrollRect& scroll, Vector2 endValue, float duration) {
    return Bind(Tweens::To(Reader(scroll, &ReadScroll), Writer(scroll, &WriteScroll), endValue, duration),
                scroll);
}

Tween ScrollHorizontalNormalizedPos(ScrollRect& scroll, float endValue, float duration) {
    return Bind(Tweens::To(Reader(scroll, &ReadScrollX), Writer(scroll, &WriteScrollX), endValue, duration),
                scroll);
}

Tween ScrollVerticalNormalizedPos(ScrollRect& scroll, float endValue, float duration) {
    return Bind(Tweens::To(Reader(scroll, &ReadScrollY), Writer(scroll, &WriteScrollY), endValue, duration),
                scroll);
}

}  // namespace Platform::Tween
