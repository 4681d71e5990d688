#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// Hands out rewards on the main screen. A scene placeholder until its feature lands.
class PlayerRewardManager : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::PlayerResources
