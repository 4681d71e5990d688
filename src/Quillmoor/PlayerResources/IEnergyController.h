#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// Energy questions: the balance, the maximum with live increments, and estimates at one energy per 2 minutes.
class IEnergyController {
public:
    virtual ~IEnergyController() = default;

    // None when energy is at or above the maximum.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::TimeSpan> GetTimeWhenEnergyIsFull() const = 0;
    [[nodiscard]] virtual bool HasMaxEnergy() const = 0;
    [[nodiscard]] virtual int32_t GetEnergy() const = 0;
    // The saved maximum plus every live increment.
    [[nodiscard]] virtual int32_t GetMaxEnergy() const = 0;
    // False without a general sub-save.
    [[nodiscard]] virtual bool IsEnergyRecharging() const = 0;
    // Counts whole units from now, capped at the maximum; a past time logs a warning and gives the energy.
    [[nodiscard]] virtual int32_t GetEstimatedEnergyAt(Platform::DateTime time) const = 0;
    // Raises the maximum until the handle is disposed or destroyed.
    [[nodiscard]] virtual std::unique_ptr<Platform::IDisposable> RegisterMaxEnergyIncrement(
        int32_t amount) = 0;

protected:
    IEnergyController() = default;
    IEnergyController(const IEnergyController&) = default;
    IEnergyController& operator=(const IEnergyController&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
