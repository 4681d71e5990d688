#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The popup shown when energy runs out. A scene placeholder until its feature lands.
class OutOfEnergyPopup : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::PlayerResources
