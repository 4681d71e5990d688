/*
 * Runs what the feed's rows have in common: the label that tells a message's age and the highlight
 * pulse. Init hands the time controller to the label and Setup gives it the message's time;
 * derived rows build on Setup for their own content. The pulse is a coroutine that finishes when
 * its tween sequence does or when it is cancelled.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterBase.h"

#include <utility>

#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/TimeSincePresenter.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

void TeamsTimelineMessagePresenterBase::Init(
    std::shared_ptr<const Tarnwick::Time::ITimeController> timeController) {
    if (auto* label = TimeSincePresenter.Get()) {
        label->Init(std::move(timeController));
    }
}

void TeamsTimelineMessagePresenterBase::Setup(const TimelineMessagePtr& timelineMessage) {
    // A null message leaves the label as it was.
    if (auto* label = TimeSincePresenter.Get(); label != nullptr && timelineMessage) {
        label->Setup(timelineMessage->Time());
    }
}

Platform::Async::Task<> TeamsTimelineMessagePresenterBase::PlayHighlightAnimation(
    Platform::Async::CancellationToken ct) {
    // Counted before the animation is awaited, so a pulse that is cancelled midway counts too.
    ++*highlights_;
    Platform::Engine::Transform& transform = GetTransform();
    Platform::Tween::Sequence pulse = Platform::Tween::Tweens::CreateSequence();
    pulse.Append(Platform::Tween::Scale(transform, HighlightScale, HighlightHalfSeconds)
                     .SetEase(Platform::Tween::Ease::OutQuad));
    pulse.Append(
        Platform::Tween::Scale(transform, 1.0F, HighlightHalfSeconds).SetEase(Platform::Tween::Ease::InQuad));
    // One loop is 0.15 s up to 1.1 and 0.15 s back to 1, so three loops take 0.9 s.
    pulse.SetLoops(HighlightLoops);
    co_await Platform::Tween::ToTask(pulse, ct, Platform::Tween::TweenCancelBehaviour::Kill);
}

void TeamsTimelineMessagePresenterBase::InjectDependencies(Platform::Di::Container& /*container*/) {}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
