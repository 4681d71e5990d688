/*
 * Reports another object's layout sizes as its own. The calculate calls go to the target's layout
 * element of highest priority, while the size getters ask LayoutUtility about the target. While
 * enabled, it listens to a trigger on the target and marks its own rectangle for rebuild when the
 * target's children change.
 */
#include "Quillmoor/UI/Common/Layout/LayoutElementProxy.h"

#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Common/Layout/TransformChildChangedTrigger.h"

namespace Tarnwick::Quillmoor::UI {

using Platform::Ui::LayoutUtility;

namespace {

// A proxy without a target has no opinion.
constexpr float kNoOpinion = -1;

}  // namespace

void LayoutElementProxy::Awake() {
    if (auto* target = Target.Get(); target != nullptr) {
        // OnEnable asks for the same trigger again and gets this one, so no second is added.
        target->GetGameObject().GetOrAddComponent<TransformChildChangedTrigger>();
    }
}

void LayoutElementProxy::OnEnable() {
    // The target is looked up once for the subscription; if Target is replaced while enabled, the
    // new one is listened to from the next OnEnable.
    if (auto* target = Target.Get(); target != nullptr) {
        auto& trigger = target->GetGameObject().GetOrAddComponent<TransformChildChangedTrigger>();
        *childrenChanged_ = trigger.TransformChildrenChanged.Subscribe([this] { SetDirty(); });
    }
    // Marked even without a target, because this element itself has just joined the layout.
    SetDirty();
}

void LayoutElementProxy::OnDisable() {
    childrenChanged_->Dispose();
    // Disabling only the component leaves the object active, so its layout must be redone without
    // this element. If the object is already inactive in the hierarchy, SetDirty does nothing.
    SetDirty();
}

void LayoutElementProxy::SetDirty() {
    if (auto* rect = GetRectTransform(); rect != nullptr && GetGameObject().ActiveInHierarchy()) {
        Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

// Searched afresh on each call, so layout elements added to or removed from the target are taken
// into account.
Platform::Ui::ILayoutElement* LayoutElementProxy::TargetElement() const {
    const auto* target = Target.Get();
    if (target == nullptr) {
        return nullptr;
    }
    ILayoutElement* best = nullptr;
    for (auto* element : target->GetGameObject().GetComponents<ILayoutElement>()) {
        // The strict comparison keeps the first of equals: priorities 1, 3 and 3 give the second
        // element. The null test lets a lone element win even with a negative priority.
        if (best == nullptr || element->LayoutPriority() > best->LayoutPriority()) {
            best = element;
        }
    }
    return best;
}

// The layout system calls this before it reads the widths; passing it on lets the target's element
// refresh what it reports.
void LayoutElementProxy::CalculateLayoutInputHorizontal() {
    if (auto* element = TargetElement(); element != nullptr) {
        element->CalculateLayoutInputHorizontal();
    }
}

// The vertical pass comes after the horizontal one, since a height may depend on the width already
// given.
void LayoutElementProxy::CalculateLayoutInputVertical() {
    if (auto* element = TargetElement(); element != nullptr) {
        element->CalculateLayoutInputVertical();
    }
}

// The layout system ignores negative sizes, so without a target any other layout element on this
// object decides.
float LayoutElementProxy::MinWidth() const {
    const auto* target = Target.Get();
    return target != nullptr ? LayoutUtility::GetMinWidth(*target) : kNoOpinion;
}

float LayoutElementProxy::PreferredWidth() const {
    const auto* target = Target.Get();
    return target != nullptr ? LayoutUtility::GetPreferredWidth(*target) : kNoOpinion;
}

float LayoutElementProxy::FlexibleWidth() const {
    const auto* target = Target.Get();
    return target != nullptr ? LayoutUtility::GetFlexibleWidth(*target) : kNoOpinion;
}

// Like the widths, the heights are read from the target on each call and not cached here.
float LayoutElementProxy::MinHeight() const {
    const auto* target = Target.Get();
    return target != nullptr ? LayoutUtility::GetMinHeight(*target) : kNoOpinion;
}

float LayoutElementProxy::PreferredHeight() const {
    const auto* target = Target.Get();
    return target != nullptr ? LayoutUtility::GetPreferredHeight(*target) : kNoOpinion;
}

float LayoutElementProxy::FlexibleHeight() const {
    const auto* target = Target.Get();
    return target != nullptr ? LayoutUtility::GetFlexibleHeight(*target) : kNoOpinion;
}

}  // namespace Tarnwick::Quillmoor::UI
