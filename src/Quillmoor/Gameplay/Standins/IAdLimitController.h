#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Core/TimeSpan.h"

#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Limits of rewarded adverts, as features read it (stand-in until its feature lands).
class IAdLimitController {
public:
    virtual ~IAdLimitController() = default;

    // Whether the adverts of that type (and extra key) counted so far have reached the configured amount.
    [[nodiscard]] virtual bool IsAdLimitReached(Common::PlayerStateDefinitions::AdLimitType type,
                                                int32_t additionalData) const = 0;
    // Whether the energy-fill advert waits out its interval after the last one watched.
    [[nodiscard]] virtual bool IsEnergyRefillAdInCooldown() const = 0;
    [[nodiscard]] virtual Platform::TimeSpan GetTimeUntilEnergyFillAdAvailable() const = 0;
    // The configured limit of that type; none when there is none.
    [[nodiscard]] virtual Tarnwick::Common::Option<Common::PlayerStateDefinitions::AdLimitSetting>
    GetAdLimitSetting(Common::PlayerStateDefinitions::AdLimitType type) const = 0;

protected:
    IAdLimitController() = default;
    IAdLimitController(const IAdLimitController&) = default;
    IAdLimitController& operator=(const IAdLimitController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
