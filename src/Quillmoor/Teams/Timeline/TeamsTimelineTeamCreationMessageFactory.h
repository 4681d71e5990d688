/*
 * Turns service messages keyed "TeamCreation" into feed messages showing the founder. It relies on
 * the profile cache having been filled beforehand, since Create is synchronous and cannot fetch a
 * profile itself.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Di/Inject.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesController.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageConcreteFactoryBase.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineProfileLookup.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineTeamCreationMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// "TeamCreation": needs the cached profile of the founder.
class TeamsTimelineTeamCreationMessageFactory final : public TeamsTimelineMessageConcreteFactoryBase {
public:
    using Inject = Platform::Di::Inject<ITeamsOverrideableTimelineMessageFactory,
                                        PlayerProfile::IPlayerProfilesController>;

    TeamsTimelineTeamCreationMessageFactory(
        std::shared_ptr<ITeamsOverrideableTimelineMessageFactory> registry,
        std::shared_ptr<PlayerProfile::IPlayerProfilesController> playerProfilesController)
        : TeamsTimelineMessageConcreteFactoryBase(std::move(registry)),
          playerProfilesController_(std::move(playerProfilesController)) {}

    // The registry finds the factory by this exact text, so it has to equal the key in the service
    // message.
    [[nodiscard]] std::string MessageKey() const override { return "TeamCreation"; }
    [[nodiscard]] TimelineMessageOption Create(
        const TeamsServiceTimelineMessage& serviceMessage) const override {
        // Takes the profile of the first user id in the message's context. The result is null if
        // there is no id or nothing is cached for it.
        auto profile = CachedProfileOf(*playerProfilesController_, serviceMessage);
        if (!profile) {
            // Without a founder there is nothing to show, so no message is made; the registry
            // reports the key in a warning.
            return {};
        }
        return TimelineMessagePtr(std::make_shared<const TeamsTimelineTeamCreationMessage>(
            serviceMessage.Time(), std::move(profile)));
    }

private:
    // Shared ownership keeps the controller available for every Create call while this factory
    // lives.
    std::shared_ptr<PlayerProfile::IPlayerProfilesController> playerProfilesController_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
