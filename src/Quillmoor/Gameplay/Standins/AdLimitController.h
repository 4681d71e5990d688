#pragma once

#include "Quillmoor/Gameplay/Standins/IAdLimitController.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Limits of rewarded adverts: does nothing until its feature lands.
class AdLimitController final : public IAdLimitController {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
