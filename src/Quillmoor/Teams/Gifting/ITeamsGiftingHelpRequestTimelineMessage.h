#pragma once

#include <memory>

#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::VisualEffects {
class IVisualEffectsController;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

class IReadOnlyTeamsGiftingHelpRequest;
class ITeamsGiftingController;

// A team mate's (or the player's own) help request in the feed, timed at the request, with what its row
// needs to help, cancel or claim it.
class ITeamsGiftingHelpRequestTimelineMessage : public virtual Timeline::ITeamsTimelineMessage {
public:
    [[nodiscard]] virtual std::shared_ptr<const IReadOnlyTeamsGiftingHelpRequest> HelpRequest() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ITeamsGiftingController> TeamsGiftingController() const = 0;
    [[nodiscard]] virtual std::shared_ptr<Tarnwick::Time::ITimeController> TimeController() const = 0;
    [[nodiscard]] virtual std::shared_ptr<VisualEffects::IVisualEffectsController> VisualEffectsController()
        const = 0;
    // The requester's profile, when it could be read.
    [[nodiscard]] virtual ::Tarnwick::Quillmoor::PlayerProfile::PublicProfileOption PlayerProfile() const = 0;
    [[nodiscard]] virtual bool IsOwnPlayer() const = 0;
    // The player is not among the helpers yet.
    [[nodiscard]] virtual bool CanHelp() const = 0;

protected:
    ITeamsGiftingHelpRequestTimelineMessage() = default;
    ITeamsGiftingHelpRequestTimelineMessage(const ITeamsGiftingHelpRequestTimelineMessage&) = default;
    ITeamsGiftingHelpRequestTimelineMessage& operator=(const ITeamsGiftingHelpRequestTimelineMessage&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
