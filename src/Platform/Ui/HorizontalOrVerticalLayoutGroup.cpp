/*
 * Implements row and column layout once for both orientations, telling the stacking axis from the
 * cross axis by comparing the axis with isVertical. CalcAlongAxis gathers each child's min,
 * preferred and flexible sizes and stores the totals; SetChildrenAlongAxis reads those totals back
 * to divide the actual size. The calculation for an axis must therefore run before its layout, and
 * with the same settings, or the shares no longer add up. Both take child sizes from
 * GetChildSizes, so they start from the same figures.
 */
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {
namespace {

float AxisValue(Engine::Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisValue(Engine::Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // An uncontrolled child keeps its own size, so min and preferred are equal and interpolating
    // between them changes nothing.
    if (!controlSize) {
        min = AxisValue(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0.0F;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the weight to at least 1 but keeps a larger one, so a child with weight 3 still takes
    // three times the share of a child with 1.
    if (forceExpand) {
        flexible = std::max(flexible, 1.0F);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const auto combinedPadding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0F;
    // True on the cross axis: a row (isVertical false) stacks on axis 0 and crosses on axis 1, a
    // column the other way round.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const auto* child : RectChildren()) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float scale = AxisValue(child->LocalScale(), axis);
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        // Across the stack the largest child decides; along it the sizes add up. Mins of 20 and 30
        // with padding 10 and spacing 5 give 40 across and 65 along.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, including the last; an empty group added none,
    // so nothing is taken off.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred from falling below min, so the interpolation range used in layout is never
    // negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = AxisValue(OwnRect().GetRect().Size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    const auto count = static_cast<int>(children.size());
    const auto combinedPadding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());

    // Reversal changes only the lookup: of 3 children, step 0 takes children[2], and positions
    // still run forward.
    const auto childAt = [&](int i) -> RectTransform& {
        return *children[static_cast<std::size_t>(reverseArrangement_ ? count - 1 - i : i)];
    };

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (int i = 0; i < count; ++i) {
            auto& child = childAt(i);
            float min = 0;
            float preferred = 0;
            float flexible = 0;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? AxisValue(child.LocalScale(), axis) : 1.0F;
            // The child takes the inner size within its limits: with inner 100, min 20 and
            // preferred 60 it gets 60, or 100 if flexible. If the inner size is below min, min
            // wins and the child overflows. The inner max keeps the upper bound from dropping
            // below the lower one, as std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                // The size is left alone and the child is aligned within its cell: a cell of 80, a
                // child of 50 and alignment 0.5 give an offset of 15.
                const float offsetInCell = (required - AxisValue(child.SizeDelta(), axis)) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0.0F;
    // Space beyond the preferred total either moves the whole block by the alignment, if no child
    // is flexible, or is split by weight: size 300, preferred 200 and total weight 2 give 50 per
    // unit.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0) {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0F;
    // Places the group between its min and preferred totals: min 100, preferred 200 and size 150
    // give 0.5, so a child with min 20 and preferred 60 gets 40. Equal totals are skipped because
    // they would divide by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0F, 1.0F);
    }
    for (int i = 0; i < count; ++i) {
        auto& child = childAt(i);
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? AxisValue(child.LocalScale(), axis) : 1.0F;
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - AxisValue(child.SizeDelta(), axis)) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled size, matching the totals, which were scaled as well.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace Platform::Ui
