#pragma once

namespace Tarnwick::Quillmoor::Gameplay {

// An energy change would have taken energy below zero while unlimited energy was not active.
struct TriedToConsumeEnergyWhenOutOfEnergy {};

}  // namespace Tarnwick::Quillmoor::Gameplay
