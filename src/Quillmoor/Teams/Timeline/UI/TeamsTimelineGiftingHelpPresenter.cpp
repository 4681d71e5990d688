/*
 * Fills the helper's town name into the row's sentence each time the row is set up.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingHelpPresenter.h"

#include <memory>

#include "Platform/Localization/LocalizationParamsManager.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

void TeamsTimelineGiftingHelpPresenter::Setup(
    const Gifting::ITeamsGiftingHelpTimelineMessage& timelineMessage) {
    Tarnwick::Common::Option<std::string> townName;
    timelineMessage.PlayerProfile().MatchSome(
        [&](const std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile>& profile) {
            // The option can hold a null pointer, so having a value is not enough to read the
            // name.
            if (profile) {
                townName = profile->TownName();
            }
        });
    // Runs without a name too, passing an empty option.
    TeamsTimelineRowParts::SetNameParameter(LocalizationParamsManager.Get(), *templateParameters_,
                                            LocalizationParamPlayer, townName);
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
