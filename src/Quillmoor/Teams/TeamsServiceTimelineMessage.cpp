#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"

#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Teams {

using Tarnwick::Common::Option;

Option<std::string> TeamsServiceTimelineMessageContext::UserId() const {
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
    return Platform::DateTime::FromUnixTimeSeconds(time);
}

void TeamsServiceTimelineMessage::SetTime(Platform::DateTime value) {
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
