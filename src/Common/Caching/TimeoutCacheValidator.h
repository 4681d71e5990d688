#pragma once

#include <memory>

#include "Common/Caching/ICacheValidator.h"
#include "Common/Interfaces/IUtcClock.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Common {

// Valid while the clock is strictly before `endTime`. The game passes its server-corrected clock, so an
// offset change moves the expiry.
class TimeoutCacheValidator final : public ICacheValidator {
public:
    TimeoutCacheValidator(Platform::DateTime endTime, std::shared_ptr<const Interfaces::IUtcClock> clock);

    [[nodiscard]] bool IsValid() const override;
    [[nodiscard]] const Platform::DateTime& EndTime() const { return endTime_; }

private:
    Platform::DateTime endTime_;
    std::shared_ptr<const Interfaces::IUtcClock> clock_;
};

}  // namespace Tarnwick::Common
