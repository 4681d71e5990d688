#pragma once

#include <array>
#include <vector>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/RectOffset.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

class RectTransform;

// Base of the layout groups: padding, child alignment, the laid-out children and their summed sizes, and
// the placing of a child along an axis. Children are anchored to the group's upper-left corner; positions
// along the vertical axis count downwards from the top. Custom groups derive from it and fill in the four
// layout calls.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    [[nodiscard]] const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    [[nodiscard]] TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    // Collects the children to lay out; derived groups call it first.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;

    [[nodiscard]] float MinWidth() const override { return GetTotalMinSize(0); }
    [[nodiscard]] float PreferredWidth() const override { return GetTotalPreferredSize(0); }
    [[nodiscard]] float FlexibleWidth() const override { return GetTotalFlexibleSize(0); }
    [[nodiscard]] float MinHeight() const override { return GetTotalMinSize(1); }
    [[nodiscard]] float PreferredHeight() const override { return GetTotalPreferredSize(1); }
    [[nodiscard]] float FlexibleHeight() const override { return GetTotalFlexibleSize(1); }
    [[nodiscard]] int LayoutPriority() const override { return 0; }

    void OnRectTransformDimensionsChange() override;
    // Marks this group's layout for the next rebuild (or the one after, while a rebuild runs).
    void SetDirty();

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;

    [[nodiscard]] const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    [[nodiscard]] float GetTotalMinSize(int axis) const { return totalMin_[static_cast<std::size_t>(axis)]; }
    [[nodiscard]] float GetTotalPreferredSize(int axis) const {
        return totalPreferred_[static_cast<std::size_t>(axis)];
    }
    [[nodiscard]] float GetTotalFlexibleSize(int axis) const {
        return totalFlexible_[static_cast<std::size_t>(axis)];
    }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where a block of `requiredSpaceWithoutPadding` starts along the axis, by padding and alignment.
    [[nodiscard]] float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    [[nodiscard]] float GetAlignmentOnAxis(int axis) const;
    // Places a child `pos` from the group's left (axis 0) or top (axis 1) edge, keeping its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scaleFactor);
    [[nodiscard]] RectTransform& OwnRect() const;

    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) {
            return;
        }
        field = value;
        SetDirty();
    }

    DrivenRectTransformTracker tracker_;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    std::array<float, 2> totalMin_{};
    std::array<float, 2> totalPreferred_{};
    std::array<float, 2> totalFlexible_{};
};

}  // namespace Platform::Ui
