#pragma once

namespace Tarnwick::Quillmoor::PlayerResources::Signals {

// Fired when an unlimited-energy effect starts (not when one is extended).
struct UnlimitedEnergyEffectChangedSignal {
    bool TurnedOn = false;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Signals
