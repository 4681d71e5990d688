#pragma once

#include "Quillmoor/Root/IContextController.h"

namespace Tarnwick::Quillmoor::Root {

// The game context's controller.
class IGameContextController : public IContextController {};

}  // namespace Tarnwick::Quillmoor::Root
