#pragma once

#include <utility>

#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// At the time the team mate helped.
class TeamsGiftingHelpTimelineMessage final : public Timeline::TeamsTimelineMessageBase,
                                              public ITeamsGiftingHelpTimelineMessage {
public:
    TeamsGiftingHelpTimelineMessage(Platform::DateTime helpTimeUtc,
                                    PlayerProfile::PublicProfileOption playerProfile)
        : TeamsTimelineMessageBase(helpTimeUtc), playerProfile_(std::move(playerProfile)) {}

    [[nodiscard]] const PlayerProfile::PublicProfileOption& PlayerProfile() const override {
        return playerProfile_;
    }

private:
    PlayerProfile::PublicProfileOption playerProfile_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
