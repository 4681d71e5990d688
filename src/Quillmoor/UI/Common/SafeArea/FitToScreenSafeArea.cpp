/*
 * Keeps one rectangle laid over the screen's safe area while the component is enabled. The enable,
 * layout, resize and per-frame hooks all end in UpdateRect, which recomputes the whole placement
 * from the current safe area and canvas scale, so no call depends on an earlier one. OnEnable
 * renews the claim on the rectangle's properties before the first placement, and OnDisable drops
 * it.
 */
#include "Quillmoor/UI/Common/SafeArea/FitToScreenSafeArea.h"

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Common/SafeArea/CanvasScale.h"

using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;

void FitToScreenSafeArea::OnEnable() {
    tracker->Clear();
    if (RectTransform* rect = Rect(); rect != nullptr) {
        tracker->Add(this, rect, Platform::Ui::DrivenTransformProperties::All);
    }
    UpdateRect();
}

void FitToScreenSafeArea::OnDisable() {
    tracker->Clear();
}

void FitToScreenSafeArea::OnRectTransformDimensionsChange() {
    if (IsActive()) {
        UpdateRect();
    }
}

RectTransform* FitToScreenSafeArea::Rect() {
    // Looked up on first use and again whenever the stored reference reads null.
    if (rect_->Get() == nullptr) {
        *rect_ = GetRectTransform();
    }
    return rect_->Get();
}

void FitToScreenSafeArea::UpdateRect() {
    RectTransform* rect = Rect();
    // Its own size changes call back in here; one pass is enough.
    if (rect == nullptr || updating_) {
        return;
    }
    updating_ = true;
    rect->SetPivot(Vector2(0, 0));
    rect->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    rect->SetLocalScale(Platform::Engine::Vector3::One());
    if (const auto scale = Tarnwick::Quillmoor::UI::SafeArea::CanvasScaleFactor(GetGameObject())) {
        const float s = *scale;
        const Platform::Engine::Rect safeArea = Platform::Engine::Screen::SafeArea();
        rect->SetPosition(Platform::Engine::Vector3(safeArea.x / s, safeArea.y / s, 0));
        rect->SetRotationZ(0);
        // Screen pixels become canvas units here: 1080 pixels at a scale of 1.5 give 720 units.
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, safeArea.width / s);
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, safeArea.height / s);
    }
    updating_ = false;
}
