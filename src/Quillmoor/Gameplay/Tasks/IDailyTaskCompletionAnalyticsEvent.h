#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A whole daily chain was completed and its rewards granted.
class IDailyTaskCompletionAnalyticsEvent {
public:
    virtual ~IDailyTaskCompletionAnalyticsEvent() = default;

    // The daily chain's identifier.
    [[nodiscard]] virtual const std::string& ID() const = 0;

protected:
    IDailyTaskCompletionAnalyticsEvent() = default;
    IDailyTaskCompletionAnalyticsEvent(const IDailyTaskCompletionAnalyticsEvent&) = default;
    IDailyTaskCompletionAnalyticsEvent& operator=(const IDailyTaskCompletionAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
