#pragma once

#include <string>

namespace Tarnwick::Quillmoor::UI {

// A user-interface moment for analytics (event "ui_action").
class IUIActionAnalyticsEvent {
public:
    virtual ~IUIActionAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& EventName() const = 0;
    [[nodiscard]] virtual const std::string& Category() const = 0;
    [[nodiscard]] virtual const std::string& Action() const = 0;
};

}  // namespace Tarnwick::Quillmoor::UI
