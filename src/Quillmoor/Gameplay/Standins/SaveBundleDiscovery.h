#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Records a bundle discovery: does nothing until its feature lands.
class SaveBundleDiscovery final {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
