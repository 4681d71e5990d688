/*
 * Answers a request to show a conversation with a logged warning and an already completed task.
 */
#include "Quillmoor/Conversation/ConversationPopup.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"

namespace Tarnwick::Quillmoor::Conversation {

Platform::Async::Task<> ConversationPopup::Present(std::any payload) {
    // The pointer form of any_cast gives null for an empty or different payload instead of
    // throwing; the warning then has an empty name.
    const auto* conversation = std::any_cast<ConversationPresenter::Payload>(&payload);
    TWDebug::LogWarning("Conversation " +
                        (conversation != nullptr ? conversation->YarnNodeName : std::string()) +
                        " is not played yet");
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Conversation
