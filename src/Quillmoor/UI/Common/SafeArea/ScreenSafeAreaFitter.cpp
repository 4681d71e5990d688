/*
 * Recomputes a rectangle's full placement from the screen's safe area, in canvas units. Each pass
 * starts from the screen values rather than from the last result, then renews the property claims
 * and asks for a layout rebuild.
 */
#include "Quillmoor/UI/Common/SafeArea/ScreenSafeAreaFitter.h"

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Common/SafeArea/CanvasScale.h"

namespace Tarnwick::Engine::UIUtility {

using Platform::Engine::Vector2;
using Platform::Ui::DrivenTransformProperties;
using Platform::Ui::RectTransform;

void ScreenSafeAreaFitter::UpdateRect() {
    RectTransform* rect = GetRectTransform();
    const auto scale = Quillmoor::UI::SafeArea::CanvasScaleFactor(GetGameObject());
    // Without a rectangle or a usable scale, the previous placement and claims stay as they were.
    if (rect == nullptr || !scale) {
        return;
    }
    const Platform::Engine::Rect safeArea = Platform::Engine::Screen::SafeArea();
    const float s = *scale;
    // Anchors and pivot go first because position and size are read against them: with the pivot
    // at the lower left, the anchored position is that corner's offset from the parent's
    // lower-left corner.
    rect->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    rect->SetPivot(Vector2(0, 0));
    rect->SetAnchoredPosition(Vector2(safeArea.x / s, safeArea.y / s));
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, safeArea.width / s);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, safeArea.height / s);
    rect->SetLocalRotationZ(0);
    rect->SetLocalScale(Platform::Engine::Vector3::One());
    // Cleared before adding, so repeated passes leave one claim instead of a growing list.
    Claims().Clear();
    Claims().Add(this, rect,
                 DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::Rotation |
                     DrivenTransformProperties::Scale | DrivenTransformProperties::Anchors |
                     DrivenTransformProperties::SizeDelta | DrivenTransformProperties::Pivot);
    Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Tarnwick::Engine::UIUtility
