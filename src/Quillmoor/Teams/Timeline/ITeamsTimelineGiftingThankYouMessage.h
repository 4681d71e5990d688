/*
 * Adds the thanking member's profile to the time that a feed entry has.
 */
#pragma once

#include <memory>

#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A member thanked the team for a gift; the profile is theirs.
class ITeamsTimelineGiftingThankYouMessage : public virtual ITeamsTimelineMessage {
public:
    // The feed dump takes a null pointer here and then writes a null player.
    [[nodiscard]] virtual std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> PublicProfile()
        const = 0;

protected:
    // Construction and copying are protected, so a message cannot be sliced through this
    // interface.
    ITeamsTimelineGiftingThankYouMessage() = default;
    ITeamsTimelineGiftingThankYouMessage(const ITeamsTimelineGiftingThankYouMessage&) = default;
    ITeamsTimelineGiftingThankYouMessage& operator=(const ITeamsTimelineGiftingThankYouMessage&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
