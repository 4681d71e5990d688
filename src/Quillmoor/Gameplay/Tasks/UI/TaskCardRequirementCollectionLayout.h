#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/FlowLayoutGroup.h"
#include "Platform/Ui/LayoutElement.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// Sizes the required-item row: up to three items in one row, more in two; the cells are square and as big
// as the usable size allows, four items form a 2 x 2 block read column by column.
class TaskCardRequirementCollectionLayout : public Platform::Engine::Component {
public:
    static constexpr float Spacing = 6.0F;

    // Found on the same object when unset.
    Platform::Engine::ObjectRef<Platform::Ui::FlowLayoutGroup> flowLayoutGroup;
    Platform::Engine::ObjectRef<Platform::Ui::LayoutElement> layoutElement;
    bool ShrinkContainerVertically = false;
    bool ShrinkContainerHorizontally = false;

    // Taken when the object is created: the group's spacing, and the container's preferred size less the
    // group's padding.
    float originalSpacing = 0.0F;
    Platform::Engine::Vector2 MaxSize;

    // The last layout: rows, columns and the cell's side.
    [[nodiscard]] int32_t Rows() const { return rows_; }
    [[nodiscard]] int32_t Columns() const { return columns_; }
    [[nodiscard]] float CellSize() const { return cell_; }

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnTransformChildrenChanged() override;

private:
    int32_t rows_ = 0;
    int32_t columns_ = 0;
    float cell_ = 0.0F;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
