#pragma once

#include <string>

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Conversation {

// Shows conversation lines. A scene placeholder until its feature lands.
class ConversationPresenter : public Platform::Engine::Component {
public:
    // What the popup "ConversationPopup" is shown with: the conversation's node.
    struct Payload {
        std::string YarnNodeName;
    };
};

}  // namespace Tarnwick::Quillmoor::Conversation
