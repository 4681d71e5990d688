/*
 * Turns service messages keyed "Promotion" into feed messages about a new leader. Create reads the
 * profile from the cache, so the cache must be filled before the registry calls it; the server
 * source does this for a whole batch first.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Di/Inject.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesController.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessageExtensions.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageConcreteFactoryBase.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineProfileLookup.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelinePromotionMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// "Promotion": needs the cached profile of the new leader.
class TeamsTimelinePromotionMessageFactory final : public TeamsTimelineMessageConcreteFactoryBase {
public:
    using Inject = Platform::Di::Inject<ITeamsOverrideableTimelineMessageFactory,
                                        PlayerProfile::IPlayerProfilesController>;

    TeamsTimelinePromotionMessageFactory(
        std::shared_ptr<ITeamsOverrideableTimelineMessageFactory> registry,
        std::shared_ptr<PlayerProfile::IPlayerProfilesController> playerProfilesController)
        : TeamsTimelineMessageConcreteFactoryBase(std::move(registry)),
          playerProfilesController_(std::move(playerProfilesController)) {}

    [[nodiscard]] std::string MessageKey() const override { return "Promotion"; }
    [[nodiscard]] TimelineMessageOption Create(
        const TeamsServiceTimelineMessage& serviceMessage) const override {
        // Uses the first user id found in the message's context; further ids are not tried, even
        // if the first has no cached profile.
        auto profile = CachedProfileOf(*playerProfilesController_, serviceMessage);
        if (!profile) {
            // An empty option drops the entry from the feed, and the registry logs a warning with
            // the key.
            return {};
        }
        // The two leaders are treated differently: a missing profile prevents the message, while a
        // missing "TEAMLEADER" argument only leaves the old leader's name empty.
        return TimelineMessagePtr(std::make_shared<const TeamsTimelinePromotionMessage>(
            serviceMessage.Time(), std::move(profile),
            TeamsServiceTimelineMessageExtensions::TryGetArgument(serviceMessage, "TEAMLEADER")));
    }

private:
    std::shared_ptr<PlayerProfile::IPlayerProfilesController> playerProfilesController_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
