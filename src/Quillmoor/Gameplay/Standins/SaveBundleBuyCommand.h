#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Records a bundle purchase: does nothing until its feature lands.
class SaveBundleBuyCommand final {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
