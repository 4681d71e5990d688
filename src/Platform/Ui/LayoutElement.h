/*
 * Holds plain size values that LayoutUtility reads through the layout interfaces. The setters go
 * through Set, which stores a changed value and marks the layout for a rebuild; the enable,
 * disable and reparent events mark it too. Nothing is computed here, so the two calculation steps
 * are empty.
 */
#pragma once

#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Overrides the layout sizes of its object (a value below 0 leaves that size to others), or takes the
// object out of its parent's layout.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    // Takes effect only while this component is active and enabled, which LayoutUtility::IsIgnored
    // checks first.
    [[nodiscard]] bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { Set(minWidth_, value); }
    [[nodiscard]] float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    [[nodiscard]] float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    [[nodiscard]] float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { Set(minHeight_, value); }
    [[nodiscard]] float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
    [[nodiscard]] float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
    [[nodiscard]] int LayoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value) { Set(layoutPriority_, value); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    template <class T>
    void Set(T& field, T value) {
        // Equal values are dropped, so writing the same size every frame causes no rebuild: going
        // from -1 to 100 marks, a second 100 does nothing.
        if (field != value) {
            field = value;
            SetDirty();
        }
    }
    void SetDirty();

    bool ignoreLayout_ = false;
    // Negative means no opinion, whereas 0 is a real answer that can win over other elements.
    float minWidth_ = -1.0F;
    float minHeight_ = -1.0F;
    float preferredWidth_ = -1.0F;
    float preferredHeight_ = -1.0F;
    float flexibleWidth_ = -1.0F;
    float flexibleHeight_ = -1.0F;
    // Outranks a LayoutGroup on the same object, whose priority is 0: a minimum width of 50 here
    // beats the group's 120, and -1 here lets the 120 through.
    int layoutPriority_ = 1;
};

}  // namespace Platform::Ui
