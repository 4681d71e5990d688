#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The wait between two help requests, and the two ways to end it early: a rewarded ad or gems.
class ITeamsGiftingTimeSkipController {
public:
    virtual ~ITeamsGiftingTimeSkipController() = default;

    // UTC; none when no request is recorded. Also an end already past.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> GetCooldownEndTime() const = 0;
    [[nodiscard]] virtual int32_t GetTimeSkipCostInGems() const = 0;
    // Ad skips are configured on and an ad is ready now.
    [[nodiscard]] virtual bool CanTimeBeSkippedWithAd() const = 0;
    // True when the ad paid out and the cooldown ended.
    virtual Platform::Async::Task<bool> SkipCooldownWithAd(Platform::Async::CancellationToken ct) = 0;
    // True when no cooldown is left; too few gems open the out-of-resources flow and answer false.
    virtual Platform::Async::Task<bool> TrySkipCooldownWithGems(Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsGiftingTimeSkipController() = default;
    ITeamsGiftingTimeSkipController(const ITeamsGiftingTimeSkipController&) = default;
    ITeamsGiftingTimeSkipController& operator=(const ITeamsGiftingTimeSkipController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
