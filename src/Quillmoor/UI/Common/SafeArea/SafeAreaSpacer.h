#pragma once

#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIBehaviour.h"

// A layout element as large as one unsafe margin of the screen (in screen pixels): put beside the content
// in a layout group, it keeps the content clear of the notch or the home bar on its own axis and fills
// the free space on the other.
class SafeAreaSpacer : public Platform::Ui::UIBehaviour, public Platform::Ui::ILayoutElement {
public:
    SafeAreaSpacer() = default;
    SafeAreaSpacer(const SafeAreaSpacer&) = default;

    Platform::Ui::RectTransform::Edge Edge = Platform::Ui::RectTransform::Edge::Top;
    float minWidth = 0;
    float minHeight = 0;
    float preferredWidth = 0;
    float preferredHeight = 0;
    float flexibleWidth = 0;
    float flexibleHeight = 0;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    [[nodiscard]] float MinWidth() const override { return minWidth; }
    [[nodiscard]] float PreferredWidth() const override { return preferredWidth; }
    [[nodiscard]] float FlexibleWidth() const override { return flexibleWidth; }
    [[nodiscard]] float MinHeight() const override { return minHeight; }
    [[nodiscard]] float PreferredHeight() const override { return preferredHeight; }
    [[nodiscard]] float FlexibleHeight() const override { return flexibleHeight; }
    [[nodiscard]] int LayoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int priority) { layoutPriority_ = priority; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();

    int layoutPriority_ = 1;
};
