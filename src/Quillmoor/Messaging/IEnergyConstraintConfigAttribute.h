#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Messaging {

// The least energy the player must have when a notification is delivered.
class IEnergyConstraintConfigAttribute {
public:
    virtual ~IEnergyConstraintConfigAttribute() = default;
    [[nodiscard]] virtual int32_t MinEnergy() const = 0;

protected:
    IEnergyConstraintConfigAttribute() = default;
    IEnergyConstraintConfigAttribute(const IEnergyConstraintConfigAttribute&) = default;
    IEnergyConstraintConfigAttribute& operator=(const IEnergyConstraintConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
