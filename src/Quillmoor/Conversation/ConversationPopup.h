#pragma once

#include <any>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Quillmoor/UI/Core/IPresentable.h"

namespace Tarnwick::Quillmoor::Conversation {

// Stand-in for the popup "ConversationPopup" until conversations are played: it warns and ends at once.
class ConversationPopup : public Platform::Engine::Component, public UI::IPresentable<> {
public:
    static constexpr const char* PopupName = "ConversationPopup";

    [[nodiscard]] Platform::Async::Task<> Present(std::any payload) override;
};

}  // namespace Tarnwick::Quillmoor::Conversation
