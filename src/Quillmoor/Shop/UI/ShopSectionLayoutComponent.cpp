/*
 * Recounts a section's shown children when it is enabled or its children change, and sets the
 * grid's fixed column count from that number.
 */
#include "Quillmoor/Shop/UI/ShopSectionLayoutComponent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/GridLayoutGroup.h"

namespace Tarnwick::Quillmoor::Shop {

int ShopSectionLayoutComponent::ColumnsFor(int activeChildren) {
    switch (activeChildren) {
        case 1:
            return 1;
        case 2:
        // Four units go in two columns, which makes two full rows where three columns would leave
        // one unit alone on the second.
        case 4:
            return 2;
        default:
            return 3;
    }
}

void ShopSectionLayoutComponent::Awake() {
    if (gridLayout.Get() == nullptr) {
        gridLayout = GetComponent<Platform::Ui::GridLayoutGroup>();
    }
}

void ShopSectionLayoutComponent::OnEnable() {
    UpdateColumns();
}

void ShopSectionLayoutComponent::OnTransformChildrenChanged() {
    UpdateColumns();
}

void ShopSectionLayoutComponent::UpdateColumns() {
    Platform::Ui::GridLayoutGroup* grid = gridLayout.Get();
    if (grid == nullptr) {
        return;
    }
    const Platform::Engine::Transform& transform = GetTransform();
    int active = 0;
    for (int index = 0; index < transform.ChildCount(); ++index) {
        // ActiveInHierarchy also depends on the parents, so a hidden section counts 0 and gets 3
        // columns until OnEnable counts again.
        if (transform.GetChild(index)->GetGameObject().ActiveInHierarchy()) {
            ++active;
        }
    }
    grid->SetConstraint(Platform::Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(ColumnsFor(active));
}

}  // namespace Tarnwick::Quillmoor::Shop
