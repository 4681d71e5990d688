/*
 * Fills the row for a newly founded team with the creator's avatar and name, both read from the
 * message's public profile, which may be absent.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineTeamCreationMessagePresenter.h"

#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineRowParts.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

void TeamsTimelineTeamCreationMessagePresenter::InjectDependencies(Platform::Di::Container& container) {
    TeamsTimelineRowParts::InjectAvatar(PlayerAvatarPresenter.Get(), container);
}

void TeamsTimelineTeamCreationMessagePresenter::Setup(
    const ITeamsTimelineTeamCreationMessage& timelineMessage) {
    const auto profile = timelineMessage.PublicProfile();
    if (profile) {
        TeamsTimelineRowParts::DrawAvatar(PlayerAvatarPresenter.Get(), *profile);
    }
    // Runs with or without a profile, since the empty Option is what clears an earlier creator's
    // name from a reused row.
    SetNameParameter(CreatorParameterKey,
                     profile ? profile->TownName() : Tarnwick::Common::Option<std::string>());
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
