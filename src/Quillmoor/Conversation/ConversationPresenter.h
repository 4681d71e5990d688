#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Conversation {

// Shows conversation lines. A scene placeholder until its feature lands.
class ConversationPresenter : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::Conversation
