#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams {

// The reply of "get-team-timeline": the team's events in the server's order.
class GetTeamTimelineResult final {
public:
    [[nodiscard]] const std::vector<TeamsServiceTimelineMessage>& Messages() const { return messages_; }
    void SetMessages(std::vector<TeamsServiceTimelineMessage> value) { messages_ = std::move(value); }
    // Kept as the server sent it; nothing reads it.
    [[nodiscard]] const std::map<std::string, bool>& IgnoredEvents() const { return ignoredEvents_; }
    void SetIgnoredEvents(std::map<std::string, bool> value) { ignoredEvents_ = std::move(value); }

    static const Platform::Json::ClassContract<GetTeamTimelineResult>& JsonContract();

private:
    std::vector<TeamsServiceTimelineMessage> messages_;
    std::map<std::string, bool> ignoredEvents_;
};

}  // namespace Tarnwick::Quillmoor::Teams
