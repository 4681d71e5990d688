#pragma once

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Tarnwick::Quillmoor::UI::SafeArea {

// Base of the fitters that place their rectangle just before every drawn frame while active, holding
// their claims on it only for that long.
class BeforeRenderFitter : public Platform::Ui::UIBehaviour {
public:
    // Places the rectangle now (the frame's pre-render step calls it).
    virtual void UpdateRect() = 0;

    [[nodiscard]] const Platform::Ui::DrivenRectTransformTracker& Tracker() const { return *tracker_; }

protected:
    BeforeRenderFitter() = default;
    BeforeRenderFitter(const BeforeRenderFitter& other) : UIBehaviour(other) {}
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Platform::Ui::DrivenRectTransformTracker& Claims() { return *tracker_; }

private:
    Platform::Engine::RuntimeOnly<Platform::Ui::DrivenRectTransformTracker> tracker_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> beforeRender_;
};

}  // namespace Tarnwick::Quillmoor::UI::SafeArea
