#pragma once

#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams {
class TeamsServiceTimelineMessage;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

// Turns one server event of the feed into a typed message; none when it cannot.
class ITeamsTimelineMessageFactory {
public:
    virtual ~ITeamsTimelineMessageFactory() = default;
    [[nodiscard]] virtual TimelineMessageOption Create(
        const TeamsServiceTimelineMessage& serviceMessage) const = 0;

protected:
    ITeamsTimelineMessageFactory() = default;
    ITeamsTimelineMessageFactory(const ITeamsTimelineMessageFactory&) = default;
    ITeamsTimelineMessageFactory& operator=(const ITeamsTimelineMessageFactory&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
