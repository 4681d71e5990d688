/*
 * Computes a grid's size requests and cell positions from the child count, the constraint and the
 * group's own rectangle. The input passes turn a column or row count into a width or height; the
 * layout passes share SetCellsAlongAxis, which sizes children on the horizontal call and positions
 * them on the vertical one. The width must be settled before the vertical input pass, because a
 * flexible grid derives its column count from it.
 */
#include "Platform/Ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {
namespace {

// Rounds up, so a partly filled line counts as a whole one: 7 children at 3 per line give (7 + 2)
// / 3 = 3 lines.
int CeilDiv(int count, int per) {
    return per <= 0 ? 0 : (count + per - 1) / per;
}

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
    // The lower bound of 1 matters because this count is used as a divisor when rows or columns
    // are worked out.
    SetProperty(constraintCount_, std::max(1, count));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto padding = static_cast<float>(Padding().Horizontal());
    // Each column brings one spacing, and the one after the last column is taken off again: 3
    // columns of 100 with spacing 10 need 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = OwnRect().GetRect().width;
        // Adding one spacing to the width makes up for the last column having none after it. An
        // inner width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns, and
        // 0.001 keeps rounding error from dropping that to 2. A group narrower than one cell still
        // counts one column.
        const int columns = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(Padding().Horizontal()) + spacing_.x + 0.001F) /
                              (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, columns);
    }
    const float space = static_cast<float>(Padding().Vertical()) +
                        (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; the vertical pass places every cell once the widths are known.
        for (auto* child : children) {
            // The tracker records that this group drives these properties of the child.
            tracker_.Add(this, child,
                         DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                             DrivenTransformProperties::SizeDelta);
            // Both anchors on the same point make the size delta the child's actual size, whatever
            // the size of the parent.
            child->SetAnchors(Engine::Vector2(0, 1), Engine::Vector2(0, 1));
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const auto size = OwnRect().GetRect().Size();
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) {
            cellsY = CeilDiv(count, cellsX);
        }
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) {
            cellsX = CeilDiv(count, cellsY);
        }
    } else {
        const auto fit = [](float available, float padding, float cell, float spacing) {
            if (cell + spacing <= 0) {
                return INT_MAX;
            }
            return std::max(
                1, static_cast<int>(std::floor((available - padding + spacing + 0.001F) / (cell + spacing))));
        };
        cellsX = fit(size.x, static_cast<float>(Padding().Horizontal()), cellSize_.x, spacing_.x);
        cellsY = fit(size.y, static_cast<float>(Padding().Vertical()), cellSize_.y, spacing_.y);
    }
    // Splits the corner into two flags using its enum values: LowerLeft is 2, giving cornerX 0 and
    // cornerY 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the cells in use, so that alignment works on the occupied block: with room
        // for 5 columns but just 3 children, actualX is 3 and the two spare columns go to the
        // start offset.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(count, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(count, perMainAxis)));
    }
    const float requiredX =
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x;
    const float requiredY =
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y;
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        // With 3 cells per line, child 5 lands at column 2, row 1 when filling rows, and at column
        // 1, row 2 when filling columns.
        if (startAxis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Starting from the right mirrors the column inside the occupied block: of 3 columns, 0
        // becomes 2 and 1 stays.
        if (cornerX == 1) {
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        auto& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace Platform::Ui
