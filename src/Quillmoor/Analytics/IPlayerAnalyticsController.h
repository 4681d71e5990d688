#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Analytics {

// Player-progress analytics events and user properties.
class IPlayerAnalyticsController {
public:
    virtual ~IPlayerAnalyticsController() = default;
    virtual void SendPlayerLevelUp(int32_t level) = 0;

protected:
    IPlayerAnalyticsController() = default;
    IPlayerAnalyticsController(const IPlayerAnalyticsController&) = default;
    IPlayerAnalyticsController& operator=(const IPlayerAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Analytics
