#pragma once

#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Sizes its own rectangle to the minimum or preferred layout size of its object (a text's preferred
// height, a group's summed children), per axis.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other);

    [[nodiscard]] FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    [[nodiscard]] FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnRectTransformDimensionsChange() override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void HandleAxis(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    DrivenRectTransformTracker tracker_;
};

}  // namespace Platform::Ui
