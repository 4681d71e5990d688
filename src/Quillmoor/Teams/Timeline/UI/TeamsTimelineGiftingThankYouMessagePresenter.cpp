/*
 * Draws a thank-you row from the sender's public profile and the message time. The avatar view
 * gets its dependencies through InjectDependencies, and Setup then draws the avatar, passes the
 * name and picks the sentence.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingThankYouMessagePresenter.h"

#include "Platform/Localization/Localize.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineRowParts.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

void TeamsTimelineGiftingThankYouMessagePresenter::InjectDependencies(Platform::Di::Container& container) {
    TeamsTimelineRowParts::InjectAvatar(PlayerAvatarPresenter.Get(), container);
}

void TeamsTimelineGiftingThankYouMessagePresenter::Setup(
    const ITeamsTimelineGiftingThankYouMessage& timelineMessage) {
    const auto profile = timelineMessage.PublicProfile();
    if (profile) {
        TeamsTimelineRowParts::DrawAvatar(PlayerAvatarPresenter.Get(), *profile);
    }
    // Runs without a profile too, with an empty option in place of the name.
    SetNameParameter(JoinParameterKey,
                     profile ? profile->TownName() : Tarnwick::Common::Option<std::string>());
    // The message time goes in with the variants, so the choice rests on the message.
    TeamsTimelineRowParts::SetVariantTerm(LocalizedMessage.Get(), LocalizationVariants,
                                          timelineMessage.Time());
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
