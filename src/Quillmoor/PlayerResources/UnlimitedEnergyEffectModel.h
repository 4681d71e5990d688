#pragma once

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The shape of the effect's record in older installations' preferences, read once by the legacy migration.
class UnlimitedEnergyEffectModel {
public:
    Platform::DateTime EndTime = Platform::DateTime::MinValue();
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
