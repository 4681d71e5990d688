/*
 * Holds the settings and shared routines for groups that stack children along one axis. A derived
 * class forwards its four layout passes to the two protected methods, with a fixed isVertical and
 * the axis of the pass. Expand, control and scale are separate switches for width and height, so
 * the two axes can behave differently.
 */
#pragma once

#include "Platform/Ui/LayoutGroup.h"

namespace Platform::Ui {

// Children in a row or a column with spacing. With child control the group sets the children's sizes
// from their layout sizes (min, then preferred, then flexible shares of what is left); with force expand
// every child counts as flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
    [[nodiscard]] bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth_, value); }
    [[nodiscard]] bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight_, value); }
    [[nodiscard]] bool ChildControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { SetProperty(childControlWidth_, value); }
    [[nodiscard]] bool ChildControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { SetProperty(childControlHeight_, value); }
    // With scaling on, a child's local scale multiplies the space it takes up; otherwise it is
    // laid out as if its scale were 1.
    [[nodiscard]] bool ChildScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool value) { SetProperty(childScaleWidth_, value); }
    [[nodiscard]] bool ChildScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool value) { SetProperty(childScaleHeight_, value); }
    // Flips which child comes first, not the side the stack starts from.
    [[nodiscard]] bool ReverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool value) { SetProperty(reverseArrangement_, value); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    // Stores the totals for one axis; SetChildrenAlongAxis depends on them, so this comes first.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Overwrites all three outputs, before any local scale is applied.
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float spacing_ = 0.0F;
    // By default children expand but are not controlled: they keep their sizes, while spare space
    // widens the cells they are aligned in.
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

}  // namespace Platform::Ui
