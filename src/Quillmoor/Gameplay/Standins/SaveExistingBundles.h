#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Records the bundles on offer: does nothing until its feature lands.
class SaveExistingBundles final {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
