#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"

namespace Tarnwick::Quillmoor::Gameplay::Ads {

// How many limited rewarded ads may still be watched in the current slot of the day, and the energy-refill
// ad's cooldown.
class IAdLimitController {
public:
    virtual ~IAdLimitController() = default;

    // The first configured setting of that type; none when there is none.
    [[nodiscard]] virtual Tarnwick::Common::Option<Common::PlayerStateDefinitions::AdLimitSetting>
    GetAdLimitSetting(Common::PlayerStateDefinitions::AdLimitType type) const = 0;
    // Whether this slot's ads of that type (and extra key) are used up. May create or clear the counter.
    [[nodiscard]] virtual bool IsAdLimitReached(Common::PlayerStateDefinitions::AdLimitType type,
                                                int32_t additionalData) const = 0;
    // The live save's counter of that type and key, made when missing and cleared when its slot is over;
    // null when there is no setting of the type.
    [[nodiscard]] virtual std::shared_ptr<const Common::PlayerStateDefinitions::AdLimitModel>
    GetRefreshedAdLimitModel(Common::PlayerStateDefinitions::AdLimitType type,
                             int32_t additionalData) const = 0;
    // Where the slot of `dateTime` starts: its midnight plus whole slots of `hoursPerInterval` hours.
    [[nodiscard]] virtual Platform::DateTime GetIntervalPoint(const Platform::DateTime& dateTime,
                                                              int32_t hoursPerInterval) const = 0;
    // Whether the energy-refill ad waits out its cooldown after the last one watched.
    [[nodiscard]] virtual bool IsEnergyRefillAdInCooldown() const = 0;
    // Zero when the energy-refill ad may be watched now.
    [[nodiscard]] virtual Platform::TimeSpan GetTimeUntilEnergyFillAdAvailable() const = 0;

protected:
    IAdLimitController() = default;
    IAdLimitController(const IAdLimitController&) = default;
    IAdLimitController& operator=(const IAdLimitController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Ads
