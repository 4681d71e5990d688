/*
 * Carries the name, category and action of one UI action, fixed at construction and read through
 * the interface.
 */
#pragma once

#include <string>

#include "Quillmoor/UI/Core/IUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::UI {

class UIActionAnalyticsEvent final : public IUIActionAnalyticsEvent {
public:
    UIActionAnalyticsEvent(std::string eventName, std::string category, std::string action)
        : eventName_(std::move(eventName)), category_(std::move(category)), action_(std::move(action)) {}

    // The getters return references into the event, so a reader that outlives it must copy the
    // string.
    [[nodiscard]] const std::string& EventName() const override { return eventName_; }
    [[nodiscard]] const std::string& Category() const override { return category_; }
    [[nodiscard]] const std::string& Action() const override { return action_; }

private:
    std::string eventName_;
    std::string category_;
    std::string action_;
};

}  // namespace Tarnwick::Quillmoor::UI
