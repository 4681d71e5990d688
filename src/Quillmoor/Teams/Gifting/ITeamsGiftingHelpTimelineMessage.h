#pragma once

#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// A team mate helped the player's own request, timed at the help.
class ITeamsGiftingHelpTimelineMessage : public virtual Timeline::ITeamsTimelineMessage {
public:
    // The helper's profile, when it could be read.
    [[nodiscard]] virtual ::Tarnwick::Quillmoor::PlayerProfile::PublicProfileOption PlayerProfile() const = 0;

protected:
    ITeamsGiftingHelpTimelineMessage() = default;
    ITeamsGiftingHelpTimelineMessage(const ITeamsGiftingHelpTimelineMessage&) = default;
    ITeamsGiftingHelpTimelineMessage& operator=(const ITeamsGiftingHelpTimelineMessage&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
