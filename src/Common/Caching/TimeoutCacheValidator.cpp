#include "Common/Caching/TimeoutCacheValidator.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Common {

TimeoutCacheValidator::TimeoutCacheValidator(Platform::DateTime endTime,
                                             std::shared_ptr<const Time::ITimeController> timeController)
    : endTime_(endTime), timeController_(std::move(timeController)) {
    if (!timeController_) {
        throw std::invalid_argument("TimeoutCacheValidator needs a clock");
    }
}

bool TimeoutCacheValidator::IsValid() const {
    return timeController_->CurrentUtc().Ticks() < endTime_.Ticks();
}

}  // namespace Tarnwick::Common
