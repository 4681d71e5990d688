#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Records a bundle presentation: does nothing until its feature lands.
class SaveBundlePresentation final {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
