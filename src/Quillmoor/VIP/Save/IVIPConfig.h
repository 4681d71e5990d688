#pragma once

#include <cstdint>

#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::VIP {

// The VIP pass's settings ("VIPConfig"). Read through VIPConfigExtensions, which knows the defaults.
class IVIPConfig {
public:
    virtual ~IVIPConfig() = default;

    // The pass may be sold.
    [[nodiscard]] virtual bool IsFeatureEnabled() const = 0;
    // Player level from which the pass is offered and its perks work.
    [[nodiscard]] virtual int32_t UnlockLevel() const = 0;
    // Time one purchase adds to the pass.
    [[nodiscard]] virtual Platform::TimeSpan Duration() const = 0;
    // Length of one daily-gems slot.
    [[nodiscard]] virtual Platform::TimeSpan GemsInterval() const = 0;
    [[nodiscard]] virtual int32_t GemsRewardAmount() const = 0;
    [[nodiscard]] virtual int32_t MaxEnergyIncrement() const = 0;
    [[nodiscard]] virtual int32_t ExtraBackpackSlotsAmount() const = 0;
    // Least time between two showings of the VIP advertisement.
    [[nodiscard]] virtual Platform::TimeSpan AdInterval() const = 0;

protected:
    IVIPConfig() = default;
    IVIPConfig(const IVIPConfig&) = default;
    IVIPConfig& operator=(const IVIPConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::VIP
