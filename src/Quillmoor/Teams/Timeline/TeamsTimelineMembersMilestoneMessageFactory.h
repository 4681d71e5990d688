/*
 * Turns the service messages for one member milestone into feed messages. The count given at
 * construction decides both the key the factory answers to and the number its messages report.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMembersMilestoneMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageConcreteFactoryBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// "5thJoin", "10thJoin", ...: one factory per milestone count; always makes its message.
class TeamsTimelineMembersMilestoneMessageFactory final : public TeamsTimelineMessageConcreteFactoryBase {
public:
    TeamsTimelineMembersMilestoneMessageFactory(
        std::shared_ptr<ITeamsOverrideableTimelineMessageFactory> registry, int32_t milestoneCount)
        : TeamsTimelineMessageConcreteFactoryBase(std::move(registry)), milestoneCount_(milestoneCount) {}

    [[nodiscard]] std::string MessageKey() const override {
        // A count of 5 gives "5thJoin" and 10 gives "10thJoin". Two live factories with the same
        // count would share a key, and the registry refuses the second.
        return std::to_string(milestoneCount_) + "thJoin";
    }
    [[nodiscard]] TimelineMessageOption Create(
        const TeamsServiceTimelineMessage& serviceMessage) const override {
        return TimelineMessagePtr(std::make_shared<const TeamsTimelineMembersMilestoneMessage>(
            serviceMessage.Time(), milestoneCount_));
    }

private:
    int32_t milestoneCount_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
