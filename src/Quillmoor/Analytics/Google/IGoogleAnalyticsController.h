#pragma once

#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

class IGoogleCustomDefinitionBuilder;

// The analytics provider's own settings that outlive single events.
class IGoogleAnalyticsController {
public:
    virtual ~IGoogleAnalyticsController() = default;

    // The game-server user the events are reported under.
    virtual void SetUserId(const std::string& userId) = 0;
    // A builder's parameters follow the events' own until it is unregistered, which it must be before it
    // goes.
    virtual void RegisterCustomDefinitionBuilder(const IGoogleCustomDefinitionBuilder& builder) = 0;
    virtual void UnregisterCustomDefinitionBuilder(const IGoogleCustomDefinitionBuilder& builder) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // A user property of the player; none clears it.
    virtual void SetUserProperty(const std::string& name,
                                 const Tarnwick::Common::Option<std::string>& value) = 0;

protected:
    IGoogleAnalyticsController() = default;
    IGoogleAnalyticsController(const IGoogleAnalyticsController&) = default;
    IGoogleAnalyticsController& operator=(const IGoogleAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Google
