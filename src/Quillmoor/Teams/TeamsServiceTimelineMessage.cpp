/*
 * Binds the events of a team's feed and their context to JSON and offers tidied views of the raw
 * fields. The contracts name the public fields directly, and the accessors do the tidying at each
 * read: a blank user id becomes none and an extreme time is clamped. The stored fields stay as
 * they were received.
 */
#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"

#include <algorithm>

#include "Platform/Core/TimeSpan.h"

#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Teams {

using Tarnwick::Common::Option;

Option<std::string> TeamsServiceTimelineMessageContext::UserId() const {
    // A missing id first becomes an empty text, so null, empty and blank all take the one path
    // through the filter.
    return Tarnwick::Utility::FilterNullOrWhiteSpace(userId.value_or(std::string()));
}

const Platform::Json::ClassContract<TeamsServiceTimelineMessageContext>&
TeamsServiceTimelineMessageContext::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<TeamsServiceTimelineMessageContext>()
            .Field("userId", &TeamsServiceTimelineMessageContext::userId)
            .Field("userAvatarUrl", &TeamsServiceTimelineMessageContext::userAvatarUrl);
    return contract;
}

Platform::DateTime TeamsServiceTimelineMessage::Time() const {
    // A time beyond what a date holds reads as the nearest one it does: the server's word is no reason to
    // fail.
    using Platform::DateTime;
    using Platform::TimeSpan;
    // The bounds are in whole seconds because the clamp must come before the conversion, which has
    // to fit a date's range. Integer division truncates toward zero, so neither bound passes the
    // limit it is derived from.
    constexpr int64_t earliest = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t latest = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    return DateTime::FromUnixTimeSeconds(std::clamp(time, earliest, latest));
}

void TeamsServiceTimelineMessage::SetTime(Platform::DateTime value) {
    // Fractions are lost: 12:00:00.7 set here is read back by Time() as 12:00:00.
    time = value.ToUnixTimeSeconds();
}

Option<TeamsServiceTimelineMessageContext> TeamsServiceTimelineMessage::Context() const {
    if (!context) {
        return {};
    }
    return *context;
}

const Platform::Json::ClassContract<TeamsServiceTimelineMessage>&
TeamsServiceTimelineMessage::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<TeamsServiceTimelineMessage>()
                                     .Field("messageKey", &TeamsServiceTimelineMessage::messageKey)
                                     .Field("args", &TeamsServiceTimelineMessage::args)
                                     .Field("time", &TeamsServiceTimelineMessage::time)
                                     .Field("context", &TeamsServiceTimelineMessage::context);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
