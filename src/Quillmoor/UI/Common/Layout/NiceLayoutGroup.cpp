/*
 * Lays the children out in a near-square grid whose cells all share one size. The two input passes
 * report minimum and preferred sizes for each axis from CalculateGridSize, and SetLayoutVertical
 * then reads both totals back to scale the cells. It therefore has to run after both input passes,
 * and it places the children on both axes, since SetLayoutHorizontal is empty.
 */
#include "Quillmoor/UI/Common/Layout/NiceLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

float Ratio(float actual, float minimum, float preferred) {
    // Equal minimum and preferred sizes divide by zero: spare room gives infinity, clamped to 1,
    // so the other axis decides; an exact fit gives NaN, which SetLayoutVertical tests for.
    return std::clamp((actual - minimum) / (preferred - minimum), 0.0F, 1.0F);
}

}  // namespace

std::pair<int, int> NiceLayoutGroup::CalculateGridSize(int itemCount) {
    if (itemCount <= 0) {
        return {0, 0};
    }
    // Rounding the root up makes the grid at least as wide as it is tall: 5 items give 3 columns
    // and (5 + 2) / 3 = 2 rows.
    const auto columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(itemCount))));
    return {columns, (itemCount + columns - 1) / columns};
}

void NiceLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const auto columns = static_cast<float>(CalculateGridSize(static_cast<int>(RectChildren().size())).first);
    const auto padding = static_cast<float>(Padding().Horizontal());
    // Each column is counted with a gap, so one gap is taken off again: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus padding. Without columns there is no gap to take off,
    // which leaves the padding alone.
    const float spacing = columns > 0 ? Spacing.x : 0.0F;
    SetLayoutInputForAxis(padding + (MinCellSize.x + Spacing.x) * columns - spacing,
                          padding + (PreferredCellSize.x + Spacing.x) * columns - spacing, -1, 0);
}

void NiceLayoutGroup::CalculateLayoutInputVertical() {
    const auto rows = static_cast<float>(CalculateGridSize(static_cast<int>(RectChildren().size())).second);
    const auto padding = static_cast<float>(Padding().Vertical());
    const float spacing = rows > 0 ? Spacing.y : 0.0F;
    SetLayoutInputForAxis(padding + (MinCellSize.y + Spacing.y) * rows - spacing,
                          padding + (PreferredCellSize.y + Spacing.y) * rows - spacing, -1, 1);
}

void NiceLayoutGroup::SetLayoutVertical() {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    const auto [columns, rows] = CalculateGridSize(count);
    if (count == 0) {
        return;
    }
    const Platform::Engine::Rect own = OwnRect().GetRect();
    const float tx = Ratio(own.width, GetTotalMinSize(0), GetTotalPreferredSize(0));
    const float ty = Ratio(own.height, GetTotalMinSize(1), GetTotalPreferredSize(1));
    // Equal minimum and preferred sizes leave no ratio (0 / 0): the cells keep their minimum.
    float t = std::isnan(tx) ? ty : (std::isnan(ty) ? tx : std::min(tx, ty));
    if (std::isnan(t)) {
        t = 0;
    }
    // One factor serves both axes, so the tighter one limits growth: ratios 0.5 and 0.25 turn a
    // 100 to 200 range into 125.
    const Platform::Engine::Vector2 cell = MinCellSize + (PreferredCellSize - MinCellSize) * t;
    const float stepX = cell.x + Spacing.x;
    const float stepY = cell.y + Spacing.y;
    const float startX =
        GetStartOffset(0, cell.x * static_cast<float>(columns) + Spacing.x * static_cast<float>(columns - 1));
    const float startY =
        GetStartOffset(1, cell.y * static_cast<float>(rows) + Spacing.y * static_cast<float>(rows - 1));
    // Full rows come first, so 5 items in 3 columns leave 5 - 3 * 1 = 2 here.
    const int lastRowCount = count - columns * (rows - 1);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i - columns * row;
        const int inRow = row == rows - 1 ? lastRowCount : columns;
        // A short row moves right by half a step for each empty column; 2 cells out of 3 start
        // half a step in.
        const float x =
            startX + stepX * static_cast<float>(column) + stepX * static_cast<float>(columns - inRow) * 0.5F;
        const float y = startY + stepY * static_cast<float>(row);
        Platform::Ui::RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, x, cell.x);
        SetChildAlongAxis(child, 1, y, cell.y);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
