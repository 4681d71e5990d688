#pragma once

namespace Tarnwick::Quillmoor::Events {

class IEventConfig;

// A running event's timed badge on the main screen.
class IEventBadgeController {
public:
    virtual ~IEventBadgeController() = default;

    // Shows the badge when the row's badge is enabled.
    virtual void ShowBadge(const IEventConfig& eventConfig) = 0;
    // Shows it once per event, when the row names a badge template and a time window.
    virtual void ShowEventBadge(const IEventConfig& eventConfig) = 0;
    virtual void HideBadge(const IEventConfig& eventConfig) = 0;

protected:
    IEventBadgeController() = default;
    IEventBadgeController(const IEventBadgeController&) = default;
    IEventBadgeController& operator=(const IEventBadgeController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
