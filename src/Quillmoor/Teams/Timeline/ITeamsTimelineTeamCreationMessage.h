/*
 * Adds the founder's profile to the time that a feed entry has.
 */
#pragma once

#include <memory>

#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The team was founded; the profile is the founder's.
class ITeamsTimelineTeamCreationMessage : public virtual ITeamsTimelineMessage {
public:
    // Shared and const: a reader may keep the profile after the message is gone but cannot change
    // it. The feed dump writes a null player for a null pointer.
    [[nodiscard]] virtual std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> PublicProfile()
        const = 0;

protected:
    ITeamsTimelineTeamCreationMessage() = default;
    ITeamsTimelineTeamCreationMessage(const ITeamsTimelineTeamCreationMessage&) = default;
    ITeamsTimelineTeamCreationMessage& operator=(const ITeamsTimelineTeamCreationMessage&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
