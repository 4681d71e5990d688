#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Analytics::Facebook {

// The social network's app events: who they are reported under and whether the SDK logs its own.
class IFacebookAnalyticsController {
public:
    virtual ~IFacebookAnalyticsController() = default;
    virtual void SetAnalyticsUserID(const std::string& userId) = 0;
    virtual void SetAutoLogAppEventEnabled(bool enabled) = 0;

protected:
    IFacebookAnalyticsController() = default;
    IFacebookAnalyticsController(const IFacebookAnalyticsController&) = default;
    IFacebookAnalyticsController& operator=(const IFacebookAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Facebook
