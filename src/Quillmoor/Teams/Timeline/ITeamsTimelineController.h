#pragma once

#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Reactive/IReadOnlyReactiveProperty.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The team's activity feed: every source's messages, oldest first, and whether there are any the player
// has not seen.
class ITeamsTimelineController {
public:
    using MessageList = std::vector<TimelineMessagePtr>;

    virtual ~ITeamsTimelineController() = default;

    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<MessageList>& Messages()
        const = 0;
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<bool>& HasUserUnseenMessages()
        const = 0;
    // Asks every source again and publishes the merged list (empty outside a team).
    [[nodiscard]] virtual Platform::Async::Task<MessageList> UpdateTimelineMessages(
        Platform::Async::CancellationToken ct) = 0;
    // The player has looked at the feed now.
    virtual void NotifyTimelineMessagesSeen() = 0;

protected:
    ITeamsTimelineController() = default;
    ITeamsTimelineController(const ITeamsTimelineController&) = default;
    ITeamsTimelineController& operator=(const ITeamsTimelineController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
