/*
 * Fills the row for a change of leader: the avatar is drawn from the new leader's profile when
 * there is one, then both names go into the sentence.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePromotionMessagePresenter.h"

#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineRowParts.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

void TeamsTimelinePromotionMessagePresenter::InjectDependencies(Platform::Di::Container& container) {
    TeamsTimelineRowParts::InjectAvatar(PlayerAvatarPresenter.Get(), container);
}

void TeamsTimelinePromotionMessagePresenter::Setup(const ITeamsTimelinePromotionMessage& timelineMessage) {
    const auto leader = timelineMessage.NewLeader();
    if (leader) {
        TeamsTimelineRowParts::DrawAvatar(PlayerAvatarPresenter.Get(), *leader);
    }
    SetNameParameter(OldLeaderParameterKey, timelineMessage.OldLeaderName());
    // The call is made even without a profile: the empty Option brings back the template's value,
    // where skipping it would leave the previous message's name in a reused row.
    SetNameParameter(NewLeaderParameterKey,
                     leader ? leader->TownName() : Tarnwick::Common::Option<std::string>());
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
