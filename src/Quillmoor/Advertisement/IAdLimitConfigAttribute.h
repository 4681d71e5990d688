/*
 * Gives readers a row's cooldown without tying them to the class that stores it.
 */
#pragma once

#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::Advertisement {

// The cooldown of an ad configuration row.
class IAdLimitConfigAttribute {
public:
    virtual ~IAdLimitConfigAttribute() = default;

    // IAdConfig::Limit gives none when this is false, so a limit obtained there is an enabled one.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual Platform::TimeSpan CooldownDuration() const = 0;

protected:
    IAdLimitConfigAttribute() = default;
    IAdLimitConfigAttribute(const IAdLimitConfigAttribute&) = default;
    IAdLimitConfigAttribute& operator=(const IAdLimitConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
