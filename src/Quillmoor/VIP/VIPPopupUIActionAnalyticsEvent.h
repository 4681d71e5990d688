/*
 * Declares the analytics event for a VIP popup action, holding its own strings so that its
 * accessors can return references.
 */
#pragma once

#include <string>

#include "Quillmoor/VIP/IVIPPopupUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::VIP {

class VIPPopupActionEventArgs;

// A copy of one screen action of the flow.
class VIPPopupUIActionAnalyticsEvent final : public IVIPPopupUIActionAnalyticsEvent {
public:
    static constexpr const char* Name = "vip_ui_action";

    explicit VIPPopupUIActionAnalyticsEvent(const VIPPopupActionEventArgs& args);

    [[nodiscard]] const std::string& Context() const override { return context_; }
    [[nodiscard]] const std::string& Action() const override { return action_; }
    [[nodiscard]] const std::string& EventName() const override { return eventName_; }
    [[nodiscard]] Platform::Json::JsonValue Parameters() const override;

private:
    std::string context_;
    std::string action_;
    // A std::string copy of Name, because EventName returns a reference to a string and converting
    // the literal there would leave it dangling.
    std::string eventName_ = Name;
};

}  // namespace Tarnwick::Quillmoor::VIP
