#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Events {

// What one showing of an event popup asks of its screen.
class IPopupConfig {
public:
    virtual ~IPopupConfig() = default;

    // A picture of the screen's catalogue by name; empty keeps the template's own.
    [[nodiscard]] virtual const std::string& BackgroundImage() const = 0;
    [[nodiscard]] virtual bool ShowTimer() const = 0;

protected:
    IPopupConfig() = default;
    IPopupConfig(const IPopupConfig&) = default;
    IPopupConfig& operator=(const IPopupConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
