/*
 * Carries the minimum energy and the enabled flag of a constraint read from config. The value is
 * fixed after construction, since there is no setter.
 */
#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Config/ConfigAttributeBase.h"
#include "Quillmoor/Messaging/IEnergyConstraintConfigAttribute.h"

namespace Tarnwick::Quillmoor::Messaging {

// "EnergyConstraint" of a notification row: {"IsEnabled", "MinEnergy"}.
class EnergyConstraintConfigAttribute final : public Config::ConfigAttributeBase,
                                              public IEnergyConstraintConfigAttribute {
public:
    // Leaves MinEnergy at 0 until a value is filled in.
    EnergyConstraintConfigAttribute() = default;
    EnergyConstraintConfigAttribute(bool isEnabled, int32_t minEnergy);

    [[nodiscard]] int32_t MinEnergy() const override { return minEnergy_; }

    // Static, so the JSON mapping belongs to the type and needs no instance.
    static const Platform::Json::ClassContract<EnergyConstraintConfigAttribute>& JsonContract();

private:
    int32_t minEnergy_ = 0;
};

}  // namespace Tarnwick::Quillmoor::Messaging
