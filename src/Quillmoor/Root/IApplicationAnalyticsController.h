#pragma once

namespace Tarnwick::Quillmoor {

// Turns session milestones into analytics events when they are tracked ones.
class IApplicationAnalyticsController {
public:
    virtual ~IApplicationAnalyticsController() = default;

    // True when `day` is a tracked retention day and its event was sent.
    virtual bool ReportDayXFirstSession(int day) = 0;
    // True when `minutes` is a tracked play-time threshold and its event was sent.
    virtual bool ReportDailySessionLength(int minutes) = 0;
};

}  // namespace Tarnwick::Quillmoor
