/*
 * Declares a layout group whose children all get the same cell size, whatever sizes they ask for
 * themselves. Settings change through SetProperty, and the four overrides turn them into size
 * requests and then cell positions.
 */
#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/LayoutGroup.h"

namespace Platform::Ui {

// Children in equal cells, filled row by row (or column by column) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    // The numeric values are part of the logic: the remainder by 2 picks left or right, the
    // quotient picks upper or lower. Renumbering them would move the start corner.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    // Flexible fits the columns to the group's width and ignores the constraint count; the other
    // two fix one dimension and derive the other from the number of children.
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    [[nodiscard]] Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
    [[nodiscard]] Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
    [[nodiscard]] Engine::Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Engine::Vector2 size) { SetProperty(cellSize_, size); }
    [[nodiscard]] Engine::Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Engine::Vector2 spacing) { SetProperty(spacing_, spacing); }
    [[nodiscard]] Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
    [[nodiscard]] int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Axis 0 only anchors and sizes the children; axis 1 places them on both axes, so it must run
    // second.
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Engine::Vector2 cellSize_{100.0F, 100.0F};
    Engine::Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Platform::Ui
