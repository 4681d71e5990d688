/*
 * Defines the "teams_open_ui" event, which passes its name to the shared base and adds no data of
 * its own.
 */
#pragma once

#include <string>

#include "Quillmoor/Teams/TeamsAnalyticsEventBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The teams screens were opened.
class OpenTeamsUIAnalyticsEvent final : public TeamsAnalyticsEventBase {
public:
    static constexpr const char* EventName = "teams_open_ui";

    OpenTeamsUIAnalyticsEvent() : TeamsAnalyticsEventBase(EventName) {}
};

}  // namespace Tarnwick::Quillmoor::Teams
