#pragma once

#include "Platform/Ui/ILayoutElement.h"
#include "Quillmoor/UI/Common/SafeArea/BeforeRenderFitter.h"

namespace Tarnwick::Engine::UIUtility {

// Fits its rectangle to the screen's safe area just before every drawn frame while active, then marks
// its layout for a rebuild so what it holds follows. Meant to sit directly under a canvas that covers the
// screen.
class ScreenSafeAreaFitter : public Quillmoor::UI::SafeArea::BeforeRenderFitter,
                             public Platform::Ui::ILayoutIgnorer {
public:
    ScreenSafeAreaFitter() = default;
    ScreenSafeAreaFitter(const ScreenSafeAreaFitter& other)
        : BeforeRenderFitter(other), ILayoutIgnorer(other) {}

    [[nodiscard]] bool IgnoreLayout() const override { return false; }

    void UpdateRect() override;
};

}  // namespace Tarnwick::Engine::UIUtility
