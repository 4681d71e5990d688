#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/Timeline/ITeamsOverrideableTimelineMessageFactory.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The registry of the feed's message factories, by message key. It holds them without owning them (each is
// owned by the container and leaves when disposed).
class TeamsTimelineMessageFactory final : public ITeamsOverrideableTimelineMessageFactory {
public:
    using Interfaces =
        Platform::Di::Interfaces<ITeamsTimelineMessageFactory, ITeamsOverrideableTimelineMessageFactory>;

    void Register(const std::shared_ptr<const ITeamsTimelineMessageConcreteFactory>& factory) override;
    void Unregister(const std::shared_ptr<const ITeamsTimelineMessageConcreteFactory>& factory) override;
    // None, with a warning, for a key without a factory or a message its factory cannot make.
    [[nodiscard]] TimelineMessageOption Create(
        const TeamsServiceTimelineMessage& serviceMessage) const override;

private:
    std::map<std::string, std::weak_ptr<const ITeamsTimelineMessageConcreteFactory>> concreteFactories_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
