#pragma once

#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// One supplier of feed messages (the server's feed, gifting); the feed controller merges them all.
class ITeamsTimelineMessageSource {
public:
    virtual ~ITeamsTimelineMessageSource() = default;

    [[nodiscard]] virtual Platform::Async::Task<std::vector<TimelineMessagePtr>> GetTimelineMessages(
        Platform::Async::CancellationToken ct) = 0;
    // The source has newer messages than it last gave.
    [[nodiscard]] virtual Platform::Event<>& NewMessagesAvailable() = 0;

protected:
    ITeamsTimelineMessageSource() = default;
    ITeamsTimelineMessageSource(const ITeamsTimelineMessageSource&) = default;
    ITeamsTimelineMessageSource& operator=(const ITeamsTimelineMessageSource&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
