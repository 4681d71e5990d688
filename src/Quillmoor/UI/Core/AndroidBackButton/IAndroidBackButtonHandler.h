#pragma once

namespace Tarnwick::Quillmoor::AndroidBackButton {

// Something that takes the back button while it is the newest registered receiver.
class IAndroidBackButtonHandler {
public:
    virtual ~IAndroidBackButtonHandler() = default;
    virtual void HandleAndroidBackButtonPressed() = 0;
};

}  // namespace Tarnwick::Quillmoor::AndroidBackButton
