/*
 * Declares the Firebase implementation of IGoogleAnalyticsService, which has no fields, so every
 * call stands alone.
 */
#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsService.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

class GoogleAnalyticsService final : public IGoogleAnalyticsService {
public:
    using Interfaces = Platform::Di::Interfaces<IGoogleAnalyticsService>;

    void SendEvent(const std::string& name,
                   const std::vector<Platform::Services::Firebase::Parameter>& parameters) override;
    void SetUserId(const std::string& userId) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    // A none value is passed on as an empty optional, not as empty text, so the two stay distinct.
    void SetUserProperty(const std::string& name,
                         const Tarnwick::Common::Option<std::string>& value) override;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Google
