#pragma once

#include <string>

#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Teams {

class ITeamsAnalyticsEvent;

// What the analytics provider sends for a teams event: its name and its parameters, in the order the
// provider sends them, each only when the event carries it.
class TeamsAnalyticsParameters {
public:
    [[nodiscard]] static TeamsAnalyticsParameters Of(const ITeamsAnalyticsEvent& analyticsEvent);

    std::string EventName;
    // An object: texts and integers.
    Platform::Json::JsonValue Parameters;
};

}  // namespace Tarnwick::Quillmoor::Teams
