#pragma once

#include <string>

#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::VIP {

// An action on a VIP screen for analytics; the dispatcher routes it under this interface.
class IVIPPopupUIActionAnalyticsEvent {
public:
    virtual ~IVIPPopupUIActionAnalyticsEvent() = default;

    // "shop", "advertisement" or "end".
    [[nodiscard]] virtual const std::string& Context() const = 0;
    // "open", "click" or "close".
    [[nodiscard]] virtual const std::string& Action() const = 0;
    // "vip_ui_action".
    [[nodiscard]] virtual const std::string& EventName() const = 0;
    // "context" then "action".
    [[nodiscard]] virtual Platform::Json::JsonValue Parameters() const = 0;

protected:
    IVIPPopupUIActionAnalyticsEvent() = default;
    IVIPPopupUIActionAnalyticsEvent(const IVIPPopupUIActionAnalyticsEvent&) = default;
    IVIPPopupUIActionAnalyticsEvent& operator=(const IVIPPopupUIActionAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::VIP
