#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::UI {
class UIController;
}

namespace Tarnwick::Quillmoor::Conversation {

// The automation command "play-conversation NODE [mini]": queues the popup "ConversationPopup" with the
// node as the task views show it, or with "mini" shows the mini conversation screen instead.
class PlayConversationCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<UI::UIController, Tarnwick::UI::IUIRootController, Platform::Di::Container>;

    static constexpr const char* CommandName = "play-conversation";

    PlayConversationCommand(std::shared_ptr<UI::UIController> uiController,
                            std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                            Platform::Di::Container& container);
    ~PlayConversationCommand() override;
    PlayConversationCommand(const PlayConversationCommand&) = delete;
    PlayConversationCommand& operator=(const PlayConversationCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<UI::UIController> uiController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    Platform::Di::Container& container_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Conversation
