/*
 * Runs a callback once the game's clock reaches a moment, by means of a coroutine that is started
 * and not awaited.
 */
#include "Quillmoor/Time/TimeProviderExtensions.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Time/ITimeProvider.h"

namespace Tarnwick::Time {

namespace {

// Parameters are taken by value because the coroutine outlives the call that started it.
Platform::Async::Task<> RunWhenReached(std::shared_ptr<const ITimeProvider> provider,
                                       Platform::DateTime moment, std::function<void()> callback,
                                       Platform::Async::CancellationToken ct) {
    // Asks the clock anew at each check instead of computing a delay once, so a changed server
    // offset moves the firing time too.
    std::function<bool()> reached = [provider, moment] { return provider->CurrentUtc() >= moment; };
    co_await Platform::Async::WaitUntil(reached, ct);
    callback();
}

}  // namespace

void TimeProviderExtensions::ScheduleCallback(std::shared_ptr<const ITimeProvider> provider,
                                              Platform::DateTime moment, std::function<void()> callback,
                                              Platform::Async::CancellationToken ct) {
    // Checked before the task starts, so the caller gets the exception directly.
    if (!provider || !callback) {
        throw std::invalid_argument("ScheduleCallback: a provider and a callback are needed");
    }
    Platform::Async::Forget(RunWhenReached(std::move(provider), moment, std::move(callback), std::move(ct)));
}

}  // namespace Tarnwick::Time
