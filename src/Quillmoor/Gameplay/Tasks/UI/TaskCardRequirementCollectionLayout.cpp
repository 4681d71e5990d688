/*
 * Computes one square cell size for the counted children and writes it to their layout elements.
 * Awake records the usable size once, and Refresh works from that record each time the object is
 * enabled or its children change. Refresh can also shrink the container around the result.
 */
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardRequirementCollectionLayout.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

void TaskCardRequirementCollectionLayout::Awake() {
    if (!flowLayoutGroup) {
        flowLayoutGroup = GetComponent<Platform::Ui::FlowLayoutGroup>();
    }
    if (!layoutElement) {
        layoutElement = GetComponent<Platform::Ui::LayoutElement>();
    }
    if (flowLayoutGroup && layoutElement) {
        const auto& padding = flowLayoutGroup->Padding();
        originalSpacing = flowLayoutGroup->Spacing().x;
        // Measured once, because Refresh may overwrite the container's preferred size; reading it
        // again there would make the cells smaller with each pass.
        MaxSize = Platform::Engine::Vector2(
            layoutElement->PreferredWidth() - static_cast<float>(padding.Horizontal()),
            layoutElement->PreferredHeight() - static_cast<float>(padding.Vertical()));
    }
}

void TaskCardRequirementCollectionLayout::OnEnable() {
    // Catches up with children that changed while the component was disabled, since
    // OnTransformChildrenChanged skips those changes.
    Refresh();
}

void TaskCardRequirementCollectionLayout::OnTransformChildrenChanged() {
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void TaskCardRequirementCollectionLayout::Refresh() {
    auto* group = flowLayoutGroup.Get();
    if (group == nullptr) {
        return;
    }
    std::vector<Platform::Ui::LayoutElement*> cells;
    auto& own = GetTransform();
    for (int32_t i = 0; i < own.ChildCount(); ++i) {
        auto& child = own.GetChild(i)->GetGameObject();
        auto* element = child.GetComponent<Platform::Ui::LayoutElement>();
        if (child.ActiveSelf() && element != nullptr && !element->IgnoreLayout()) {
            cells.push_back(element);
        }
    }
    const auto n = static_cast<int32_t>(cells.size());
    // Leaves before the divisions by the column count and keeps the container's size as it is.
    if (n == 0) {
        rows_ = columns_ = 0;
        cell_ = 0.0F;
        return;
    }
    const float horizontal = n == 1 ? 0.0F : Spacing;
    const float vertical = group->Spacing().y;
    group->SetSpacing(Platform::Engine::Vector2(horizontal, vertical));
    rows_ = n > 3 ? 2 : 1;
    // Two rows round the column count up: 5 cells give 3 columns, 7 give 4.
    columns_ = n < 4 ? n : (n + 1) / 2;
    // The third limit stops a short row from growing past one and a half times a two-row cell. For
    // 240 x 120 with gaps of 6, three cells get min(76, 120, 85.5) = 76, and five get min(76, 57,
    // 85.5) = 57.
    cell_ =
        std::min({(MaxSize.x - horizontal * static_cast<float>(columns_ - 1)) / static_cast<float>(columns_),
                  (MaxSize.y - vertical * static_cast<float>(rows_ - 1)) / static_cast<float>(rows_),
                  (MaxSize.y - vertical) * 0.5F * 1.5F});
    for (auto* element : cells) {
        element->SetPreferredWidth(cell_);
        element->SetPreferredHeight(cell_);
    }
    group->SetStartAxis(n == 4 ? Platform::Ui::FlowLayoutGroup::Axis::Vertical
                               : Platform::Ui::FlowLayoutGroup::Axis::Horizontal);
    auto* container = layoutElement.Get();
    if (container == nullptr) {
        return;
    }
    const auto& padding = group->Padding();
    // Adds up gaps, cells and padding: one row of 76 without padding makes the container 76 high.
    if (ShrinkContainerVertically) {
        container->SetPreferredHeight(vertical * static_cast<float>(rows_ - 1) +
                                      cell_ * static_cast<float>(rows_) +
                                      static_cast<float>(padding.Vertical()));
    }
    if (ShrinkContainerHorizontally) {
        container->SetPreferredWidth(horizontal * static_cast<float>(columns_ - 1) +
                                     cell_ * static_cast<float>(columns_) +
                                     static_cast<float>(padding.Horizontal()));
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
