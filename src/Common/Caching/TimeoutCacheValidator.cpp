#include "Common/Caching/TimeoutCacheValidator.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Common {

TimeoutCacheValidator::TimeoutCacheValidator(Platform::DateTime endTime,
                                             std::shared_ptr<const Interfaces::IUtcClock> clock)
    : endTime_(endTime), clock_(std::move(clock)) {
    if (!clock_) {
        throw std::invalid_argument("TimeoutCacheValidator needs a clock");
    }
}

bool TimeoutCacheValidator::IsValid() const {
    return clock_->CurrentUtc().Ticks() < endTime_.Ticks();
}

}  // namespace Tarnwick::Common
