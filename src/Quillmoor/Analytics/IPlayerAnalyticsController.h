#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::Analytics {

// Player-progress analytics events and user properties.
class IPlayerAnalyticsController {
public:
    virtual ~IPlayerAnalyticsController() = default;
    virtual void SendPlayerLevelUp(int32_t level) = 0;
    // The town name the player now carries.
    virtual void SendPlayerNameChanged(const std::string& name) = 0;

protected:
    IPlayerAnalyticsController() = default;
    IPlayerAnalyticsController(const IPlayerAnalyticsController&) = default;
    IPlayerAnalyticsController& operator=(const IPlayerAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Analytics
