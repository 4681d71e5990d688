#pragma once

#include "Quillmoor/Gameplay/Standins/IOutOfEnergyAdvertisementController.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The out-of-energy advert offer: does nothing until its feature lands.
class OutOfEnergyAdvertisementController final : public IOutOfEnergyAdvertisementController {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
