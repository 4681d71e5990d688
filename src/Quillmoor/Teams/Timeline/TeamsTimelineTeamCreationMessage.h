#pragma once

#include <utility>

#include "Quillmoor/Teams/Timeline/ITeamsTimelineTeamCreationMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

class TeamsTimelineTeamCreationMessage final : public TeamsTimelineMessageBase,
                                               public ITeamsTimelineTeamCreationMessage {
public:
    TeamsTimelineTeamCreationMessage(
        Platform::DateTime time, std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> publicProfile)
        : TeamsTimelineMessageBase(time), publicProfile_(std::move(publicProfile)) {}
    [[nodiscard]] std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> PublicProfile()
        const override {
        return publicProfile_;
    }

private:
    std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> publicProfile_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
