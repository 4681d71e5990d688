/*
 * Ties a message factory's presence in the registry to its lifetime in the container: Initialize
 * adds it and Dispose removes it, while derived classes supply the key and the conversion.
 */
#pragma once

#include <memory>
#include <utility>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Quillmoor/Teams/Timeline/ITeamsOverrideableTimelineMessageFactory.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessageConcreteFactory.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A concrete factory joins the registry when the container initialises it and leaves it when disposed.
class TeamsTimelineMessageConcreteFactoryBase
    : public ITeamsTimelineMessageConcreteFactory,
      public Platform::Di::IInitializable,
      public Platform::IDisposable,
      public std::enable_shared_from_this<TeamsTimelineMessageConcreteFactoryBase> {
public:
    // Cannot move into the constructor: shared_from_this needs a shared_ptr that already owns the
    // object, and the registry calls the derived class's MessageKey.
    void Initialize() override { teamsTimelineMessageFactory_->Register(shared_from_this()); }
    // Hands over the same object that was registered, which the registry checks before removing
    // anything.
    void Dispose() override { teamsTimelineMessageFactory_->Unregister(shared_from_this()); }

protected:
    explicit TeamsTimelineMessageConcreteFactoryBase(
        std::shared_ptr<ITeamsOverrideableTimelineMessageFactory> teamsTimelineMessageFactory)
        : teamsTimelineMessageFactory_(std::move(teamsTimelineMessageFactory)) {}

private:
    std::shared_ptr<ITeamsOverrideableTimelineMessageFactory> teamsTimelineMessageFactory_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
