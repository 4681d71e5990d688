#pragma once

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Tarnwick::Engine::UIUtility {

// Fits its rectangle to the screen's safe area just before every drawn frame while active, then marks
// its layout for a rebuild so what it holds follows. Meant to sit directly under a canvas that covers the
// screen.
class ScreenSafeAreaFitter : public Platform::Ui::UIBehaviour, public Platform::Ui::ILayoutIgnorer {
public:
    ScreenSafeAreaFitter() = default;
    ScreenSafeAreaFitter(const ScreenSafeAreaFitter& other) : UIBehaviour(other), ILayoutIgnorer(other) {}

    [[nodiscard]] bool IgnoreLayout() const override { return false; }

    void UpdateRect();

    [[nodiscard]] const Platform::Ui::DrivenRectTransformTracker& Tracker() const { return *tracker; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Ui::DrivenRectTransformTracker> tracker;
    Platform::Engine::RuntimeOnly<Platform::Subscription> beforeRender_;
};

}  // namespace Tarnwick::Engine::UIUtility
