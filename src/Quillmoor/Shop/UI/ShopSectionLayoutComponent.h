#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class GridLayoutGroup;
}

namespace Tarnwick::Quillmoor::Shop {

// Keeps a section's grid at a column count that suits the number of its shown units.
class ShopSectionLayoutComponent final : public Platform::Engine::Component {
public:
    ShopSectionLayoutComponent() = default;
    ShopSectionLayoutComponent(const ShopSectionLayoutComponent&) = default;

    // The grid it sets; by default the one on its own object.
    Platform::Engine::ObjectRef<Platform::Ui::GridLayoutGroup> gridLayout;

    // 1 -> 1, 2 -> 2, 3 -> 3, 4 -> 2, none or five and more -> 3.
    [[nodiscard]] static int ColumnsFor(int activeChildren);
    void UpdateColumns();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnTransformChildrenChanged() override;
};

}  // namespace Tarnwick::Quillmoor::Shop
