#pragma once

#include <string>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Conversation {

// Asks for a short conversation in the middle of a feature's flow: its start node, and the caller's
// container, which sets the screen's conversation up.
class MiniConversationUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    MiniConversationUIHandle(std::string yarnStartingNode, Platform::Di::Container& container)
        : yarnStartingNode_(std::move(yarnStartingNode)), container_(container) {}

    [[nodiscard]] const std::string& YarnStartingNode() const { return yarnStartingNode_; }
    [[nodiscard]] Platform::Di::Container& Container() const { return container_; }

private:
    std::string yarnStartingNode_;
    Platform::Di::Container& container_;
};

}  // namespace Tarnwick::Quillmoor::Conversation
