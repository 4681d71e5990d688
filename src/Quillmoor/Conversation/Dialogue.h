#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Conversation {

// Runs the scene's conversations. A scene placeholder until its feature lands.
class Dialogue : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::Conversation
