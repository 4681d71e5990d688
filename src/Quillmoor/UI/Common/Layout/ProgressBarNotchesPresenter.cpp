/*
 * Fills a bar with copies of a template and spaces them across its width. Changes to the children
 * mark the container for a layout rebuild, and the layout calls then reach PlaceNotches. Both
 * layout axes run the same placement, which is harmless to repeat because positions are computed
 * afresh from the container's bounds and child count.
 */
#include "Quillmoor/UI/Common/Layout/ProgressBarNotchesPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"

using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;

RectTransform* ProgressBarNotchesPresenter::Container() {
    // Looked up on first use and again if the reference has become null; callers still check the
    // result.
    if (container_->Get() == nullptr) {
        *container_ = GetRectTransform();
    }
    return container_->Get();
}

void ProgressBarNotchesPresenter::SetNotches(int amount) {
    Platform::Engine::Transform& own = GetTransform();
    // Every child goes, not only earlier notches. The removal must be immediate, because the loop
    // ends only when ChildCount reaches zero.
    while (own.ChildCount() > 0) {
        Platform::Engine::Object::DestroyImmediate(&own.GetChild(own.ChildCount() - 1)->GetGameObject());
    }
    const auto* notch = NotchTemplate.Get();
    if (notch == nullptr) {
        return;
    }
    for (int i = 0; i < amount; ++i) {
        Platform::Engine::Object::Instantiate(*notch, &own);
    }
}

void ProgressBarNotchesPresenter::GenerateDebugNotches() {
    SetNotches(8);
    if (RectTransform* container = Container(); container != nullptr) {
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    }
}

void ProgressBarNotchesPresenter::OnTransformChildrenChanged() {
    if (IsActive()) {
        SetDirty();
    }
}

void ProgressBarNotchesPresenter::SetDirty() {
    // A mark made during a rebuild waits for the next frame's.
    if (RectTransform* container = Container(); container != nullptr) {
        Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*container);
    }
}

void ProgressBarNotchesPresenter::PlaceNotches() {
    RectTransform* container = Container();
    if (container == nullptr) {
        return;
    }
    const Platform::Engine::Rect bounds = container->GetRect();
    const int count = container->ChildCount();
    // Counting from 1 keeps notches off both ends: a width of 100 from -50 with 4 children gives
    // steps of 20, at -30, -10, 10 and 30. A child without a RectTransform is skipped but still
    // takes up its slot.
    for (int i = 1; i <= count; ++i) {
        auto* notch = container->GetChild(i - 1)->GetGameObject().GetComponent<RectTransform>();
        if (notch == nullptr) {
            continue;
        }
        notch->SetAnchors(Vector2(0.5F, 0), Vector2(0.5F, 1));
        notch->SetSizeDelta(Vector2(0, 0));
        notch->SetLocalPosition(Platform::Engine::Vector3(
            bounds.XMin() + bounds.width / static_cast<float>(count + 1) * static_cast<float>(i), 0, 0));
    }
}
