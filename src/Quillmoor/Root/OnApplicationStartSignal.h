#pragma once

#include "Quillmoor/PlayerLoop/Signals/OnApplicationStartSignal.h"

namespace Tarnwick::Quillmoor::Root {

using OnApplicationStartSignal = PlayerLoop::Signals::OnApplicationStartSignal;

}  // namespace Tarnwick::Quillmoor::Root
