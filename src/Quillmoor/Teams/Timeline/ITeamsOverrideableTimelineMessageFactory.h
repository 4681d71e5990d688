#pragma once

#include <memory>

#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessageFactory.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

class ITeamsTimelineMessageConcreteFactory;

// The registry the concrete factories join: each message key has at most one factory.
class ITeamsOverrideableTimelineMessageFactory : public ITeamsTimelineMessageFactory {
public:
    // A second factory for a key already held is refused (logged as an error).
    virtual void Register(const std::shared_ptr<const ITeamsTimelineMessageConcreteFactory>& factory) = 0;
    virtual void Unregister(const std::shared_ptr<const ITeamsTimelineMessageConcreteFactory>& factory) = 0;

protected:
    ITeamsOverrideableTimelineMessageFactory() = default;
    ITeamsOverrideableTimelineMessageFactory(const ITeamsOverrideableTimelineMessageFactory&) = default;
    ITeamsOverrideableTimelineMessageFactory& operator=(const ITeamsOverrideableTimelineMessageFactory&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
