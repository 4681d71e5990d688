/*
 * Recomputes a screen rectangle from the device's safe area whenever canvases are about to render.
 * Refresh works in pixels first, then divides by the root canvas scale and writes the result to
 * the RectTransform. Each pass starts from fresh values, so nothing accumulates between frames.
 */
#include "Quillmoor/UI/Core/UIRootSafeAreaScaler.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::DrivenTransformProperties;
using Platform::Ui::RectTransform;

// Guards against divisions by zero: a screen height of 0 makes k 0 in Refresh, and 0 / 0 gives
// NaN, which must not reach the transform.
bool Finite(Vector2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

}  // namespace

void UIRootSafeAreaScaler::OnEnable() {
    *beforeRender_ = Platform::Ui::Canvas::WillRenderCanvases().Subscribe([this] { Refresh(); });
}

void UIRootSafeAreaScaler::OnDisable() {
    beforeRender_->Dispose();
    tracker_->Clear();
}

void UIRootSafeAreaScaler::Refresh() {
    RectTransform* rect = GetRectTransform();
    Platform::Ui::Canvas* canvas = Platform::Ui::Canvas::Of(GetGameObject());
    if (rect == nullptr || canvas == nullptr) {
        return;
    }
    const Platform::Engine::Rect safeArea = Platform::Engine::Screen::SafeArea();
    float x = safeArea.x;
    float y = safeArea.y;
    float w = safeArea.width;
    float h = safeArea.height;
    const auto screenWidth = static_cast<float>(Platform::Engine::Screen::Width());
    const auto screenHeight = static_cast<float>(Platform::Engine::Screen::Height());
    const float s = canvas->RootCanvas().ScaleFactor();

    // Moves the left edge to 0 and keeps the right one: x 100 and width 2200 become 0 and 2300.
    if (ignoreLeft_) {
        w += x;
        x = 0;
    }
    // Has to follow the left step, because it measures from the x that step may have changed.
    if (ignoreRight_) {
        w = screenWidth - x;
    }
    if (ignoreTop_) {
        h = screenHeight - y;
    }
    // y keeps its value until the position is set, since the top step needs it. With y 60 on a
    // 2000 pixel high screen, ignoring both edges gives 1940, then 2000.
    if (ignoreBottom_) {
        h += y;
    }

    // Anchors come first because the sizes set below are worked out against them. The pivot in the
    // lower left corner makes the anchored position that corner's offset.
    rect->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    rect->SetSizeDelta(Vector2(w - screenWidth, h - screenHeight));
    rect->SetPivot(Vector2(0, 0));

    if (ignoreBottom_) {
        y = 0;
    }
    rect->SetAnchoredPosition(Vector2(x / s, y / s));
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w / s);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h / s);
    rect->SetLocalRotationZ(0);
    // The wide-screen step multiplies the current scale, so without this reset the screen would
    // shrink further every frame.
    rect->SetLocalScale(Platform::Engine::Vector3(1, 1, 1));

    const float ratio = screenHeight / screenWidth;
    if (ratio < minScreenRatio_ && screenWidth >= static_cast<float>(triggerScreenWidth_)) {
        // At 1536 by 1152 with a minimum ratio of 1, the ratio and k are both 0.75.
        const float k = ratio / std::max(ratio, minScreenRatio_);
        rect->SetLocalScale(rect->LocalScale() * k);
        // In that example at canvas scale 1, dy is (1536 - 1152) / 2 = 192. Added at both ends, it
        // takes a full-height rectangle from 1152 to 1536, which k draws at 1152 again.
        const float dy = ((screenHeight / s) / k - screenHeight / s) * 0.5F;
        const Vector2 offsetMin = rect->OffsetMin() - Vector2(0, dy);
        if (Finite(offsetMin)) {
            rect->SetOffsetMin(offsetMin);
        }
        const Vector2 offsetMax = rect->OffsetMax() + Vector2(0, dy);
        if (Finite(offsetMax)) {
            rect->SetOffsetMax(offsetMax);
        }
        // Scaling shrinks towards the left pivot, so half the freed width is added: 0.75 * (2048 -
        // 1536) / 2 = 192.
        const Vector2 anchored =
            rect->AnchoredPosition() + Vector2(k * ((screenWidth / s) / k - screenWidth / s) * 0.5F, 0);
        if (Finite(anchored)) {
            rect->SetAnchoredPosition(anchored);
        }
    }

    // Cleared first, so repeated passes leave a single entry for this rectangle.
    tracker_->Clear();
    tracker_->Add(this, rect,
                  DrivenTransformProperties::AnchoredPositionX |
                      DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::Rotation |
                      DrivenTransformProperties::Scale | DrivenTransformProperties::Anchors |
                      DrivenTransformProperties::SizeDelta | DrivenTransformProperties::Pivot);
    Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Tarnwick::UI
