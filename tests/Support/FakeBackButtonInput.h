#pragma once

#include "Platform/Core/Event.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"

namespace Tarnwick::Quillmoor::Testing {

// A back button only the test presses: through `pressed`, or the controller's handler directly.
class FakeBackButtonInput final : public AndroidBackButton::IAndroidBackButtonInputController {
public:
    [[nodiscard]] Platform::Event<>& OnBackButtonPressed() override { return pressed; }
    Platform::Event<> pressed;
};

}  // namespace Tarnwick::Quillmoor::Testing
