/*
 * Separates the controller from the Firebase calls: it hands over names, parameters and settings,
 * and an implementation passes them to the SDK.
 */
#pragma once

#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Services/Firebase/Parameter.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

// The thin layer over the analytics SDK.
class IGoogleAnalyticsService {
public:
    virtual ~IGoogleAnalyticsService() = default;

    virtual void SendEvent(const std::string& name,
                           const std::vector<Platform::Services::Firebase::Parameter>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // None is a request to clear the property, which differs from setting it to empty text.
    virtual void SetUserProperty(const std::string& name,
                                 const Tarnwick::Common::Option<std::string>& value) = 0;

protected:
    // Construction and copying are protected, so an implementation cannot be sliced by copying it
    // through this interface.
    IGoogleAnalyticsService() = default;
    IGoogleAnalyticsService(const IGoogleAnalyticsService&) = default;
    IGoogleAnalyticsService& operator=(const IGoogleAnalyticsService&) = default;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Google
