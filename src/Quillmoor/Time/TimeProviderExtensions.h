#pragma once

#include <functional>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Time {

class ITimeProvider;

class TimeProviderExtensions {
public:
    TimeProviderExtensions() = delete;

    // Runs `callback` once the provider's clock has reached `moment` (UTC): tested now, then once per frame
    // in the update phase. Not awaited; cancelling `ct` first drops the callback. A callback that throws
    // is reported as an unobserved failure.
    static void ScheduleCallback(std::shared_ptr<const ITimeProvider> provider, Platform::DateTime moment,
                                 std::function<void()> callback, Platform::Async::CancellationToken ct = {});
};

}  // namespace Tarnwick::Time
