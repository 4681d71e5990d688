/*
 * Turns service messages keyed "CheerStart" into feed messages that may name a player.
 * Registration is left to the base class; Create then runs whenever the registry meets the key.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessageExtensions.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineEnergyWaveStartedMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageConcreteFactoryBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// "CheerStart"; always makes its message.
class TeamsTimelineEnergyWaveStartedMessageFactory final : public TeamsTimelineMessageConcreteFactoryBase {
public:
    using Inject = Platform::Di::Inject<ITeamsOverrideableTimelineMessageFactory>;

    explicit TeamsTimelineEnergyWaveStartedMessageFactory(
        std::shared_ptr<ITeamsOverrideableTimelineMessageFactory> registry)
        : TeamsTimelineMessageConcreteFactoryBase(std::move(registry)) {}

    // Must match the service message's key exactly, as the registry looks factories up by this
    // text.
    [[nodiscard]] std::string MessageKey() const override { return "CheerStart"; }
    [[nodiscard]] TimelineMessageOption Create(
        const TeamsServiceTimelineMessage& serviceMessage) const override {
        // The name is passed on as an option: without a "PLAYER" argument the message is still
        // made, just nameless. No profile lookup is involved.
        return TimelineMessagePtr(std::make_shared<const TeamsTimelineEnergyWaveStartedMessage>(
            serviceMessage.Time(),
            TeamsServiceTimelineMessageExtensions::TryGetArgument(serviceMessage, "PLAYER")));
    }
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
