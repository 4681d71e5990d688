/*
 * Checks the clock on each Update, writes the remaining time through the formatter when its
 * interval has passed, and raises an event when the deadline is reached. Update and SetDeadline
 * share Present, and the last presented time decides whether a call does anything.
 */
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"

#include <utility>

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Time/UI/LocalizedTimeSpanFormatterBase.h"

namespace Tarnwick::Time::UI {

void LocalizedDeadlinePresenter::Init(std::shared_ptr<const ITimeProvider> timeProvider) {
    timeProvider_ = std::move(timeProvider);
}

void LocalizedDeadlinePresenter::SetDeadline(Platform::DateTime deadline) {
    deadline_ = deadline;
    // With no last time the interval test cannot hold Present back, so the new deadline is written
    // immediately.
    lastPresentedTime_ = Common::Option<Platform::DateTime>::None();
    hasSentDeadlineReached_ = false;
    Present();
}

void LocalizedDeadlinePresenter::Update() {
    Present();
}

void LocalizedDeadlinePresenter::Present() {
    const Platform::DateTime now = timeProvider_ ? timeProvider_->CurrentUtc() : Platform::DateTime::UtcNow();
    if (!deadline_.HasValue()) {
        return;
    }
    const Platform::TimeSpan remaining = deadline_.GetOrElse(now) - now;
    const Platform::TimeSpan interval =
        TimePresentationBehaviour ? TimePresentationBehaviour->UpdateInterval() : Platform::TimeSpan::Zero();
    // This gate also covers the event below: with a 200 ms interval and a last write at 10.0 s, a
    // deadline at 10.1 s is noticed from 10.2 s on. Without a formatter the interval is zero.
    if (lastPresentedTime_.Exists([&](const Platform::DateTime& last) { return now < last + interval; })) {
        return;
    }
    Platform::Localization::Localize* text = TimeRemainingText.Get();
    Platform::Localization::LocalizationParamsManager* params = LocalizationParamsManager.Get();
    if (TimePresentationBehaviour && text != nullptr && params != nullptr) {
        TimePresentationBehaviour->Format(*text, *params, remaining);
    }
    // Stored before the event is raised, so a subscriber that calls SetDeadline has its own nested
    // Present recorded last. The event does not depend on the text or formatter being set.
    lastPresentedTime_ = now;
    if (!hasSentDeadlineReached_ && remaining <= Platform::TimeSpan::Zero()) {
        // Marked first: a subscriber may set the next deadline, which arms the event again.
        hasSentDeadlineReached_ = true;
        deadlineReached_->Invoke();
    }
}

}  // namespace Tarnwick::Time::UI
