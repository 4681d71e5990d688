#pragma once

namespace Tarnwick::Quillmoor::AndroidBackButton {
class IAndroidBackButtonHandler;
}

namespace Tarnwick::UI {

// A screen on the controller's stack: its layer, and the receiver the controller registers for the back
// button while the screen is shown.
class IUIStackItem {
public:
    virtual ~IUIStackItem() = default;

    [[nodiscard]] virtual int LayerIndex() const = 0;
    // Lives as long as the screen; it passes the button on only while the screen waits for the player.
    [[nodiscard]] virtual Quillmoor::AndroidBackButton::IAndroidBackButtonHandler& BackButtonHandler() = 0;
};

}  // namespace Tarnwick::UI
