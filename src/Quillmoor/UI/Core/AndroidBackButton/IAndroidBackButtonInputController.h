#pragma once

#include "Platform/Core/Event.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

// Reports the back button (the desktop's Escape key): at most once per frame.
class IAndroidBackButtonInputController {
public:
    virtual ~IAndroidBackButtonInputController() = default;
    [[nodiscard]] virtual Platform::Event<>& OnBackButtonPressed() = 0;
};

}  // namespace Tarnwick::Quillmoor::AndroidBackButton
