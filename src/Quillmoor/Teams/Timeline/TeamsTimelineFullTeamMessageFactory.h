/*
 * Turns service messages keyed "FullTeam" into feed messages. Once the base class has registered
 * it, the registry picks it by key and calls Create for each such message.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineFullTeamMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageConcreteFactoryBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// "FullTeam"; always makes its message.
class TeamsTimelineFullTeamMessageFactory final : public TeamsTimelineMessageConcreteFactoryBase {
public:
    using Inject = Platform::Di::Inject<ITeamsOverrideableTimelineMessageFactory>;

    explicit TeamsTimelineFullTeamMessageFactory(
        std::shared_ptr<ITeamsOverrideableTimelineMessageFactory> registry)
        : TeamsTimelineMessageConcreteFactoryBase(std::move(registry)) {}

    // This text is the registry's map key, compared exactly, so it has to stay unique among the
    // live factories.
    [[nodiscard]] std::string MessageKey() const override { return "FullTeam"; }
    [[nodiscard]] TimelineMessageOption Create(
        const TeamsServiceTimelineMessage& serviceMessage) const override {
        // The time is the only input, so the option returned here is always filled.
        return TimelineMessagePtr(
            std::make_shared<const TeamsTimelineFullTeamMessage>(serviceMessage.Time()));
    }
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
