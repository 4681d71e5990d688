/*
 * Adds the new member's profile to the time that a feed entry has; the base is virtual, so a class
 * that implements several message interfaces still holds a single time-bearing base.
 */
#pragma once

#include <memory>

#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A player joined; the profile is theirs.
class ITeamsTimelineJoinMessage : public virtual ITeamsTimelineMessage {
public:
    [[nodiscard]] virtual std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> PublicProfile()
        const = 0;

protected:
    ITeamsTimelineJoinMessage() = default;
    ITeamsTimelineJoinMessage(const ITeamsTimelineJoinMessage&) = default;
    ITeamsTimelineJoinMessage& operator=(const ITeamsTimelineJoinMessage&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
