#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Teams {

// The player an event of the team's feed is about.
class TeamsServiceTimelineMessageContext final {
public:
    std::optional<std::string> userId;
    // Read and not used.
    std::optional<std::string> userAvatarUrl;

    // None when null, empty or blank.
    [[nodiscard]] Tarnwick::Common::Option<std::string> UserId() const;

    static const Platform::Json::ClassContract<TeamsServiceTimelineMessageContext>& JsonContract();
};

// One event of the team's feed as the server sends it.
class TeamsServiceTimelineMessage final {
public:
    // The kind of event.
    std::string messageKey;
    // Named texts of the event ("PLAYER", "TEAMLEADER"); a null value is no argument.
    std::optional<std::map<std::string, std::optional<std::string>>> args;
    // Unix seconds.
    int64_t time = 0;
    std::optional<TeamsServiceTimelineMessageContext> context;

    // The event's time in UTC.
    [[nodiscard]] Platform::DateTime Time() const;
    // Keeps the whole seconds since 1970-01-01 of the time, taken as UTC.
    void SetTime(Platform::DateTime value);
    [[nodiscard]] Tarnwick::Common::Option<TeamsServiceTimelineMessageContext> Context() const;

    static const Platform::Json::ClassContract<TeamsServiceTimelineMessage>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
