/*
 * Shows how long ago a moment was by setting totals as localisation parameters and choosing a term
 * from the largest unit exceeded. Update runs each frame but works only when the whole number of
 * seconds has changed; Setup resets that memory so a new moment is written.
 */
#include "Quillmoor/Time/UI/TimeSincePresenter.h"

#include <cmath>
#include <utility>

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/NumberText.h"

namespace Tarnwick::Time::UI {

namespace {

// Cuts towards zero, so 1.9 gives 1 and -1.9 gives -1.
int64_t Truncated(double total) {
    return static_cast<int64_t>(std::trunc(total));
}

}  // namespace

void TimeSincePresenter::Init(std::shared_ptr<const ITimeController> timeController) {
    timeController_ = std::move(timeController);
}

void TimeSincePresenter::Setup(Platform::DateTime timestamp) {
    timestamp_ = timestamp;
    // A new moment is written at the next frame even if its seconds match the old one's.
    lastTotalSeconds_ = NotShown;
}

void TimeSincePresenter::Update() {
    const Platform::DateTime now =
        timeController_ ? timeController_->CurrentUtc() : Platform::DateTime::UtcNow();
    const Platform::TimeSpan span = now - timestamp_;
    const int64_t totalSeconds = Truncated(span.TotalSeconds());
    if (totalSeconds == lastTotalSeconds_) {
        return;
    }
    // Recorded before the targets are looked up, so an unset target is not tried again until the
    // second changes.
    lastTotalSeconds_ = totalSeconds;

    if (auto* params = TextParamsManager.Get()) {
        // Each value is the whole span in that unit, not a part of it: 90 minutes gives 0 days, 1
        // hour, 90 minutes and 5400 seconds, and the hours term is chosen below.
        params->SetParameterValue(DaysParamKey, NumberText::Invariant(Truncated(span.TotalDays())), false);
        params->SetParameterValue(HoursParamKey, NumberText::Invariant(Truncated(span.TotalHours())), false);
        params->SetParameterValue(MinutesParamKey, NumberText::Invariant(Truncated(span.TotalMinutes())),
                                  false);
        params->SetParameterValue(SecondsParamKey, NumberText::Invariant(totalSeconds), false);
    }
    auto* text = TextLocalize.Get();
    if (text == nullptr) {
        return;
    }
    if (span.TotalDays() > 1) {
        text->SetTerm(DaysAgo);
    } else if (span.TotalHours() > 1) {
        text->SetTerm(HoursAgo);
    } else if (span.TotalMinutes() > 1) {
        text->SetTerm(MinutesAgo);
    } else if (span.TotalSeconds() > 30) {
        text->SetTerm(SecondsAgo);
    } else {
        // Covers the first 30 seconds, and also a moment that lies in the future, where the span
        // is negative.
        text->SetTerm(JustNow);
    }
}

}  // namespace Tarnwick::Time::UI
