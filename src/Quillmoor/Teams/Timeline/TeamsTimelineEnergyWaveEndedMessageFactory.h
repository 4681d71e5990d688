/*
 * Turns service messages keyed "CheerEnd" into feed messages. The base class registers the factory
 * under that key on Initialize, and the registry then passes matching service messages to Create.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineEnergyWaveEndedMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageConcreteFactoryBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// "CheerEnd"; always makes its message.
class TeamsTimelineEnergyWaveEndedMessageFactory final : public TeamsTimelineMessageConcreteFactoryBase {
public:
    using Inject = Platform::Di::Inject<ITeamsOverrideableTimelineMessageFactory>;

    explicit TeamsTimelineEnergyWaveEndedMessageFactory(
        std::shared_ptr<ITeamsOverrideableTimelineMessageFactory> registry)
        : TeamsTimelineMessageConcreteFactoryBase(std::move(registry)) {}

    // Both registering and lookup use this exact text, so changing it stops the messages from
    // being matched.
    [[nodiscard]] std::string MessageKey() const override { return "CheerEnd"; }
    [[nodiscard]] TimelineMessageOption Create(
        const TeamsServiceTimelineMessage& serviceMessage) const override {
        // Only the time is read, so no missing argument or profile can leave the result empty.
        return TimelineMessagePtr(
            std::make_shared<const TeamsTimelineEnergyWaveEndedMessage>(serviceMessage.Time()));
    }
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
