#pragma once

namespace Tarnwick::Quillmoor::Settings {

// The settings screen, opened from the main screen's settings button. Not bound until the settings screen
// is built; the button does nothing without it.
class ISettingsController {
public:
    virtual ~ISettingsController() = default;

    // Shows the screen without waiting for it.
    virtual void ShowSettingsPopup() = 0;

protected:
    ISettingsController() = default;
    ISettingsController(const ISettingsController&) = default;
    ISettingsController& operator=(const ISettingsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Settings
