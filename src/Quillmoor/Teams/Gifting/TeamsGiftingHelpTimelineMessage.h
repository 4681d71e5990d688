/*
 * Represents one team mate's help in the team timeline, pairing the helper's profile with the time
 * that the base class receives.
 */
#pragma once

#include <utility>

#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// At the time the team mate helped.
class TeamsGiftingHelpTimelineMessage final : public Timeline::TeamsTimelineMessageBase,
                                              public ITeamsGiftingHelpTimelineMessage {
public:
    using ProfileOption = ::Tarnwick::Quillmoor::PlayerProfile::PublicProfileOption;

    // No help request is passed in, so the message cannot tell which request was helped.
    TeamsGiftingHelpTimelineMessage(Platform::DateTime helpTimeUtc, ProfileOption playerProfile)
        : TeamsTimelineMessageBase(helpTimeUtc), playerProfile_(std::move(playerProfile)) {}

    // A copy of the option, which may hold no profile.
    [[nodiscard]] ProfileOption PlayerProfile() const override { return playerProfile_; }

private:
    ProfileOption playerProfile_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
