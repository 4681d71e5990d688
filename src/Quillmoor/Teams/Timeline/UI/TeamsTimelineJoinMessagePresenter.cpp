/*
 * Draws the row for a player who joined, from the public profile and the message time.
 * Dependencies go to the avatar view separately from Setup, which draws the avatar, fills in the
 * name and chooses a sentence variant.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineJoinMessagePresenter.h"

#include "Platform/Localization/Localize.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineRowParts.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

void TeamsTimelineJoinMessagePresenter::InjectDependencies(Platform::Di::Container& container) {
    TeamsTimelineRowParts::InjectAvatar(PlayerAvatarPresenter.Get(), container);
}

void TeamsTimelineJoinMessagePresenter::Setup(const ITeamsTimelineJoinMessage& timelineMessage) {
    const auto profile = timelineMessage.PublicProfile();
    // Without a profile the avatar is not drawn, but the name parameter and sentence are still
    // set.
    if (profile) {
        TeamsTimelineRowParts::DrawAvatar(PlayerAvatarPresenter.Get(), *profile);
    }
    SetNameParameter(JoinParameterKey,
                     profile ? profile->TownName() : Tarnwick::Common::Option<std::string>());
    TeamsTimelineRowParts::SetVariantTerm(LocalizedMessage.Get(), LocalizationVariants,
                                          timelineMessage.Time());
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
