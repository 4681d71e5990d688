/*
 * Shows the time left until a deadline in a text label, rewritten by a coroutine that runs between
 * Resume and Pause. Enabling and disabling the component make those two calls, and each run has
 * its own cancellation source whose token ends its loop. The setters also redraw directly, so a
 * new clock or deadline shows even while the loop is stopped.
 */
#include "Quillmoor/Time/UI/DeadlinePresenter.h"

#include <utility>

#include "Common/Interfaces/IUtcClock.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Time/UI/TimeSpanToStringFormatter.h"

namespace {

constexpr int RefreshIntervalMs = 1000;

}  // namespace

DeadlinePresenter::DeadlinePresenter() : formatter_(std::make_unique<TimeSpanToStringFormatter>()) {}

// The formatter is held by a unique pointer, so a copy builds its own. isUpdating_ and cts_ are
// not taken over: a copy of a running presenter starts out stopped and needs its own Resume.
DeadlinePresenter::DeadlinePresenter(const DeadlinePresenter& other)
    : Component(other),
      Target(other.Target),
      UseDigital(other.UseDigital),
      formatter_(std::make_unique<TimeSpanToStringFormatter>()),
      deadline_(other.deadline_),
      clock_(other.clock_) {}

DeadlinePresenter::~DeadlinePresenter() {
    Pause();
}

void DeadlinePresenter::SetClock(std::shared_ptr<const Tarnwick::Interfaces::IUtcClock> clock) {
    clock_ = std::move(clock);
    Refresh();
}

void DeadlinePresenter::SetDeadline(Platform::DateTime deadline) {
    deadline_ = deadline.ToUniversalTime();
    Refresh();
}

void DeadlinePresenter::SetDeadline(Platform::TimeSpan fromNow) {
    // Uses the same time source as GetTimeUntilDeadline, so a span of ten minutes reads as ten
    // minutes on the clock in use.
    SetDeadline((clock_ ? clock_->CurrentUtc() : Platform::DateTime::UtcNow()) + fromNow);
}

void DeadlinePresenter::Resume() {
    // Keeps a manual Resume followed by OnEnable from starting a second loop.
    if (isUpdating_) {
        return;
    }
    isUpdating_ = true;
    *cts_ = std::make_shared<Platform::Async::CancellationTokenSource>();
    Platform::Async::Forget(RefreshLoop((*cts_)->Token()));
}

void DeadlinePresenter::Pause() {
    if (!isUpdating_) {
        return;
    }
    isUpdating_ = false;
    if (const auto cts = std::exchange(*cts_, nullptr)) {
        cts->Cancel();
        cts->Dispose();
    }
}

Platform::TimeSpan DeadlinePresenter::GetTimeUntilDeadline() const {
    return deadline_ - (clock_ ? clock_->CurrentUtc() : Platform::DateTime::UtcNow());
}

void DeadlinePresenter::OnEnable() {
    Resume();
}

void DeadlinePresenter::OnDisable() {
    Pause();
}

// Checks the token before touching the presenter again: a stopped loop ends after its current wait, and
// the presenter stops the loop before it goes away.
Platform::Async::Task<> DeadlinePresenter::RefreshLoop(Platform::Async::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        Refresh();
        // The delay does not take the token, so a paused loop lingers until its wait ends. A
        // Resume within that second starts a loop on a new token, and the old one still ends on
        // its own.
        co_await Platform::Async::Delay(RefreshIntervalMs);
    }
}

void DeadlinePresenter::Refresh() {
    Platform::Ui::Text* target = Target.Get();
    if (target == nullptr) {
        return;
    }
    const Platform::TimeSpan left = GetTimeUntilDeadline();
    target->SetText(UseDigital ? formatter_->FormatDigital(left) : formatter_->Format(left));
}
