#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::UI {

// The resource bar at the top of the main screen. A scene placeholder until its feature lands.
class ResourceHeaderPresenter : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::UI
