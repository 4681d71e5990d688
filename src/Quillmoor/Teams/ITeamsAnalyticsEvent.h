#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Teams {

// A teams event for analytics; the dispatcher routes every teams event under this interface.
class ITeamsAnalyticsEvent {
public:
    virtual ~ITeamsAnalyticsEvent() = default;

    // The event's name as the provider sends it.
    [[nodiscard]] virtual const std::string& EventID() const = 0;

protected:
    ITeamsAnalyticsEvent() = default;
    ITeamsAnalyticsEvent(const ITeamsAnalyticsEvent&) = default;
    ITeamsAnalyticsEvent& operator=(const ITeamsAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
