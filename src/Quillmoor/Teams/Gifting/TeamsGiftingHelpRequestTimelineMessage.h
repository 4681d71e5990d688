/*
 * Packs a help request for the team timeline, along with the controllers its row needs, so that
 * whoever draws the row needs only the message. The request's own time goes to the timeline base
 * class, and the rest is stored at construction and handed out through the interface. The message
 * itself computes nothing and calls none of the controllers.
 */
#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpRequestTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// At the time of the request.
class TeamsGiftingHelpRequestTimelineMessage final : public Timeline::TeamsTimelineMessageBase,
                                                     public ITeamsGiftingHelpRequestTimelineMessage {
public:
    using ProfileOption = ::Tarnwick::Quillmoor::PlayerProfile::PublicProfileOption;

    // The request must not be null, because its time is read for the base class. That read is safe
    // beside the move of the same pointer: bases are initialised before members, so helpRequest is
    // still filled at that point.
    TeamsGiftingHelpRequestTimelineMessage(
        std::shared_ptr<const IReadOnlyTeamsGiftingHelpRequest> helpRequest,
        std::shared_ptr<ITeamsGiftingController> teamsGiftingController,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
        std::shared_ptr<VisualEffects::IVisualEffectsController> visualEffectsController,
        ProfileOption playerProfile, bool isOwnPlayer, bool canHelp)
        : TeamsTimelineMessageBase(helpRequest->RequestTimeUtc()),
          helpRequest_(std::move(helpRequest)),
          teamsGiftingController_(std::move(teamsGiftingController)),
          timeController_(std::move(timeController)),
          visualEffectsController_(std::move(visualEffectsController)),
          playerProfile_(std::move(playerProfile)),
          isOwnPlayer_(isOwnPlayer),
          canHelp_(canHelp) {}

    // Returns a shared_ptr by value, so a caller can keep the request after the message is gone.
    // The controller accessors below do the same.
    [[nodiscard]] std::shared_ptr<const IReadOnlyTeamsGiftingHelpRequest> HelpRequest() const override {
        return helpRequest_;
    }
    [[nodiscard]] std::shared_ptr<ITeamsGiftingController> TeamsGiftingController() const override {
        return teamsGiftingController_;
    }
    [[nodiscard]] std::shared_ptr<Tarnwick::Time::ITimeController> TimeController() const override {
        return timeController_;
    }
    [[nodiscard]] std::shared_ptr<VisualEffects::IVisualEffectsController> VisualEffectsController()
        const override {
        return visualEffectsController_;
    }
    // Returned by value as an option, so callers must handle a missing profile.
    [[nodiscard]] ProfileOption PlayerProfile() const override { return playerProfile_; }
    // Decided by the creator of the message, not derived from the request.
    [[nodiscard]] bool IsOwnPlayer() const override { return isOwnPlayer_; }
    // A snapshot from construction, independent of IsOwnPlayer: it does not change when someone
    // helps later, so a fresh answer needs a new message.
    [[nodiscard]] bool CanHelp() const override { return canHelp_; }

private:
    std::shared_ptr<const IReadOnlyTeamsGiftingHelpRequest> helpRequest_;
    std::shared_ptr<ITeamsGiftingController> teamsGiftingController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<VisualEffects::IVisualEffectsController> visualEffectsController_;
    ProfileOption playerProfile_;
    bool isOwnPlayer_;
    bool canHelp_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
