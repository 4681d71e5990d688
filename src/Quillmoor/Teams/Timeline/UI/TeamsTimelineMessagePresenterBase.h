#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Time::UI {
class TimeSincePresenter;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

// One row of the feed: how long ago its message came, and a pulse that draws the eye to it.
class TeamsTimelineMessagePresenterBase : public Platform::Engine::Component,
                                          public Platform::Di::IInjectable {
public:
    static constexpr float HighlightScale = 1.1F;
    static constexpr float HighlightHalfSeconds = 0.15F;
    static constexpr int HighlightLoops = 3;

    // Template settings.
    Platform::Engine::ObjectRef<Tarnwick::Time::UI::TimeSincePresenter> TimeSincePresenter;

    void Init(std::shared_ptr<const Tarnwick::Time::ITimeController> timeController);
    virtual void Setup(const TimelineMessagePtr& timelineMessage);
    // Three pulses to 110 % and back; cancelling stops the pulse where it is.
    [[nodiscard]] Platform::Async::Task<> PlayHighlightAnimation(Platform::Async::CancellationToken ct);
    // How often the row was made to pulse since it was made.
    [[nodiscard]] int HighlightCount() const { return *highlights_; }

    // Rows with an avatar hand the container on to it.
    void InjectDependencies(Platform::Di::Container& container) override;

protected:
    TeamsTimelineMessagePresenterBase() = default;
    TeamsTimelineMessagePresenterBase(const TeamsTimelineMessagePresenterBase&) = default;

private:
    Platform::Engine::RuntimeOnly<int> highlights_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
