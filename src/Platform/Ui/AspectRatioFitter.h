#pragma once

#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Keeps its rectangle at a width-to-height ratio: one side follows the other, or it fits inside or
// envelops the parent.
class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4
    };

    AspectRatioFitter() = default;
    AspectRatioFitter(const AspectRatioFitter& other);

    [[nodiscard]] AspectMode GetAspectMode() const { return aspectMode_; }
    void SetAspectMode(AspectMode mode);
    [[nodiscard]] float AspectRatio() const { return aspectRatio_; }
    // Width divided by height; kept above a tiny positive value.
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void OnRectTransformDimensionsChange() override { UpdateRect(); }

protected:
    void OnEnable() override { UpdateRect(); }
    void OnDisable() override { tracker_.Clear(); }
    void OnTransformParentChanged() override { UpdateRect(); }

private:
    void UpdateRect();

    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1.0F;
    bool updating_ = false;
    DrivenRectTransformTracker tracker_;
};

}  // namespace Platform::Ui
