#pragma once

#include <string>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Analytics/Facebook/IFacebookAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics::Facebook {

// Does nothing until the social network's app events are reported.
class NullFacebookAnalyticsController final : public IFacebookAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IFacebookAnalyticsController>;

    void SetAnalyticsUserID(const std::string& /*userId*/) override {}
    void SetAutoLogAppEventEnabled(bool /*enabled*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Analytics::Facebook
