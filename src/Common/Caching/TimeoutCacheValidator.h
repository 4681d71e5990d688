#pragma once

#include <memory>

#include "Common/Caching/ICacheValidator.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Common {

// Valid while the game's clock (server-corrected, so an offset change moves the expiry) is strictly
// before `endTime`.
class TimeoutCacheValidator final : public ICacheValidator {
public:
    TimeoutCacheValidator(Platform::DateTime endTime,
                          std::shared_ptr<const Time::ITimeController> timeController);

    [[nodiscard]] bool IsValid() const override;
    [[nodiscard]] const Platform::DateTime& EndTime() const { return endTime_; }

private:
    Platform::DateTime endTime_;
    std::shared_ptr<const Time::ITimeController> timeController_;
};

}  // namespace Tarnwick::Common
