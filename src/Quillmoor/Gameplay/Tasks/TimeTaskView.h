#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The timed tasks panel. A scene placeholder until its feature lands.
class TimeTaskView : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
