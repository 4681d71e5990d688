#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/UIBehaviour.h"

// Places its rectangle over the screen's safe area by world position, whatever its parent: for elements
// deep in a layout that must still line up with the notch. Its parent's layout leaves it out.
class FitToScreenSafeArea : public Platform::Ui::UIBehaviour,
                            public Platform::Ui::ILayoutSelfController,
                            public Platform::Ui::ILayoutIgnorer {
public:
    FitToScreenSafeArea() = default;
    FitToScreenSafeArea(const FitToScreenSafeArea& other)
        : UIBehaviour(other), ILayoutSelfController(other), ILayoutIgnorer(other) {}

    [[nodiscard]] bool IgnoreLayout() const override { return true; }
    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }
    void OnRectTransformDimensionsChange() override;

    void UpdateRect();

    [[nodiscard]] const Platform::Ui::DrivenRectTransformTracker& Tracker() const { return *tracker; }

protected:
    void OnEnable() override;
    void Start() override { UpdateRect(); }
    void Update() override { UpdateRect(); }
    void OnDisable() override;

private:
    [[nodiscard]] Platform::Ui::RectTransform* Rect();

    Platform::Engine::RuntimeOnly<Platform::Engine::ObjectRef<Platform::Ui::RectTransform>> rect_;
    Platform::Engine::RuntimeOnly<Platform::Ui::DrivenRectTransformTracker> tracker;
    bool updating_ = false;
};
