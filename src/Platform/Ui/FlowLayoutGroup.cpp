/*
 * Packs children greedily into rows. Flow both measures and places, so the height reported by the
 * vertical input pass follows the same row breaks as the vertical layout pass, provided the width
 * and child sizes have not changed in between. Both read the group's current width, which
 * therefore has to be settled before either runs. The horizontal passes need no rows: one reports
 * widths, the other only sizes children.
 */
#include "Platform/Ui/FlowLayoutGroup.h"

#include <algorithm>

#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

using Engine::Vector2;

Vector2 FlowLayoutGroup::ChildSize(const RectTransform& child) const {
    if (!childControlSize_) {
        return child.SizeDelta();
    }
    return {LayoutUtility::GetPreferredSize(child, 0), LayoutUtility::GetPreferredSize(child, 1)};
}

void FlowLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // The minimum is the widest child alone, the preferred width is everything on one row: widths
    // 30, 50 and 20 with spacing 10 and no padding give 50 and 120.
    float widest = 0.0F;
    float total = 0.0F;
    for (const auto* child : RectChildren()) {
        const float width = ChildSize(*child).x;
        widest = std::max(widest, width);
        total += width;
    }
    // size() is unsigned, so for an empty group size() - 1 would wrap round to a huge number of
    // gaps.
    if (!RectChildren().empty()) {
        total += spacing_.x * static_cast<float>(RectChildren().size() - 1);
    }
    const auto padding = static_cast<float>(Padding().Horizontal());
    SetLayoutInputForAxis(widest + padding, total + padding, -1, 0);
}

void FlowLayoutGroup::CalculateLayoutInputVertical() {
    const float height = Flow(OwnRect().GetRect().width, false) + static_cast<float>(Padding().Vertical());
    SetLayoutInputForAxis(height, height, -1, 1);
}

void FlowLayoutGroup::SetLayoutHorizontal() {
    if (!childControlSize_) {
        return;
    }
    for (auto* child : RectChildren()) {
        // The 0 is a provisional x; Flow sets the final one in the vertical pass.
        SetChildAlongAxis(*child, 0, 0, ChildSize(*child).x);
    }
}

void FlowLayoutGroup::SetLayoutVertical() {
    Flow(OwnRect().GetRect().width, true);
}

float FlowLayoutGroup::Flow(float width, bool place) {
    const float inner = width - static_cast<float>(Padding().Horizontal());
    struct Row {
        std::size_t first = 0;
        std::size_t count = 0;
        float width = 0.0F;
        float height = 0.0F;
    };
    std::vector<Row> rows;
    const auto& children = RectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = ChildSize(*children[i]);
        // A row breaks only after it holds a child, so a child wider than the group still gets a
        // row to itself. With inner 100 and spacing 10, three 45-wide children give 45 + 10 + 45 =
        // 100, which fits, then 155, which opens a second row; the 0.001 absorbs rounding error.
        if (rows.empty() ||
            (rows.back().count > 0 && rows.back().width + spacing_.x + size.x > inner + 0.001F)) {
            rows.push_back(Row{i, 0, 0.0F, 0.0F});
        }
        auto& row = rows.back();
        row.width += (row.count > 0 ? spacing_.x : 0.0F) + size.x;
        row.height = std::max(row.height, size.y);
        ++row.count;
    }
    float total = 0.0F;
    for (const auto& row : rows) {
        total += row.height;
    }
    if (!rows.empty()) {
        total += spacing_.y * static_cast<float>(rows.size() - 1);
    }
    if (!place) {
        return total;
    }
    // The child that takes each place, places in row order.
    std::vector<std::size_t> order(children.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Row lengths stay as they are and only the occupants change: rows of 3 and 2 places get
    // children 0, 2, 4 and 1, 3.
    if (startAxis_ == Axis::Vertical) {
        std::size_t next = 0;
        std::size_t widest = 0;
        for (const auto& row : rows) {
            widest = std::max(widest, row.count);
        }
        for (std::size_t column = 0; column < widest; ++column) {
            for (const auto& row : rows) {
                if (column < row.count) {
                    order[row.first + column] = next++;
                }
            }
        }
    }
    const float alignX = GetAlignmentOnAxis(0);
    const float alignY = GetAlignmentOnAxis(1);
    float y = GetStartOffset(1, total);
    for (const auto& row : rows) {
        // Alignment shares out the space a row leaves free: inner 200, row width 120 and alignment
        // 0.5 shift the row by 40.
        float x = static_cast<float>(Padding().left) + (inner - row.width) * alignX;
        for (std::size_t i = row.first; i < row.first + row.count; ++i) {
            auto& child = *children[order[i]];
            const Vector2 size = ChildSize(child);
            SetChildAlongAxis(child, 0, x, size.x);
            SetChildAlongAxis(child, 1, y + (row.height - size.y) * alignY, size.y);
            x += size.x + spacing_.x;
        }
        y += row.height + spacing_.y;
    }
    return total;
}

}  // namespace Platform::Ui
