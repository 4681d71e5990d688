#pragma once

#include "Quillmoor/Cheats/CheatInstaller.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The gameplay cheats moved to Cheats/CheatInstaller.h; this name goes with the next change of the
// gameplay installer.
using CheatInstaller = Quillmoor::Cheats::CheatInstaller;

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
