/*
 * Finds the countdown component, gives it the clock and then the time left until local midnight,
 * measured once per Set call.
 */
#include "Quillmoor/DailyTasks/OutOfDailysPresenter.h"

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/DeadlinePresenter.h"

namespace Tarnwick::Quillmoor::DailyTasks {

void OutOfDailysPresenter::Set(const std::shared_ptr<const Tarnwick::Time::ITimeController>& clock) {
    // The assigned reference wins; the component on the same object is the fallback, and with
    // neither the call does nothing.
    auto* countdown = deadlinePresenter.Get();
    if (countdown == nullptr) {
        countdown = GetComponent<DeadlinePresenter>();
    }
    if (countdown == nullptr) {
        return;
    }
    countdown->SetClock(clock);
    const Platform::DateTime localNow = clock ? clock->CurrentLocal() : Platform::DateTime::Now();
    // The last tick of the local day.
    const Platform::TimeSpan left = localNow.Date().AddDays(1) - localNow - Platform::TimeSpan(1);
    // At 23:59:50 this is ten seconds less one tick; at exactly midnight it is a full day less one
    // tick.
    countdown->SetDeadline(left);
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
