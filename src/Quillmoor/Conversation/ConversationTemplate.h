#pragma once

#include <string>

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Conversation {

class ConversationPresenter;

// Builds a conversation object: the backgrounds, the tap area over them, a portrait with its name plate on
// each side, the line on a light box, the answers and the tap prompt, with the runner, its variables, the
// view and the script commands, on the program content/Resources/Conversations/Conversations.yarn. The
// object is left inactive: presenting it shows it.
class ConversationTemplate {
public:
    ConversationTemplate() = delete;

    static constexpr const char* ProgramPath = "Conversations/Conversations";

    enum class Size {
        // The whole screen: the popup "ConversationPopup".
        FullScreen,
        // The lower half: the mini conversation screen.
        LowerHalf,
    };

    static ConversationPresenter& Build(Platform::Engine::Transform& parent, const std::string& name,
                                        Size size);
};

}  // namespace Tarnwick::Quillmoor::Conversation
