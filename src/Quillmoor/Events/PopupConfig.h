/*
 * Holds a popup's background image and timer flag, both fixed at construction and read through
 * IPopupConfig.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Events/IPopupConfig.h"

namespace Tarnwick::Quillmoor::Events {

class PopupConfig final : public IPopupConfig {
public:
    PopupConfig(std::string backgroundImage, bool showTimer)
        : backgroundImage_(std::move(backgroundImage)), showTimer_(showTimer) {}

    // Refers to the member itself, so the reference must not outlive this config.
    [[nodiscard]] const std::string& BackgroundImage() const override { return backgroundImage_; }
    [[nodiscard]] bool ShowTimer() const override { return showTimer_; }

private:
    std::string backgroundImage_;
    bool showTimer_;
};

}  // namespace Tarnwick::Quillmoor::Events
