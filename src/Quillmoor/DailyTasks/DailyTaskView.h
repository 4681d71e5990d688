#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::DailyTasks {

// The daily tasks panel. A scene placeholder until its feature lands.
class DailyTaskView : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::DailyTasks
