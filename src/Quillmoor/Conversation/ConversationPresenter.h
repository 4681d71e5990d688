#pragma once

#include <any>
#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Core/IPresentable.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Dialogue {
class DialogueRunner;
class InMemoryVariableStorage;
class Program;
}  // namespace Platform::Dialogue
namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}

namespace Tarnwick::Quillmoor::Conversation {

class ConversationUIPresenter;
class ICutscenesAnalyticsController;
class TextFader;

// What a conversation is shown with: its start node.
struct ConversationPresenterPayload {
    std::string YarnNodeName;
};
// The end of a conversation; it carries nothing.
struct ConversationPresenterResult {};

// Plays one story conversation from its start node to its end on its own object: the popup
// "ConversationPopup" of the main scene, or the mini conversation screen's. A tap on the default button
// reveals the whole line first, then goes on. One conversation at a time: asked again while one runs, it
// refuses and ends at once.
class ConversationPresenter : public Platform::Engine::Component,
                              public UI::IPresentable<>,
                              public UI::IPresentable<ConversationPresenterResult,
                                                      Tarnwick::Common::Option<ConversationPresenterPayload>>,
                              public Platform::Di::IInjectable {
public:
    using Payload = ConversationPresenterPayload;
    using Result = ConversationPresenterResult;

    static constexpr const char* PopupName = "ConversationPopup";

    // Set in the scene.
    Platform::Engine::ObjectRef<Platform::Dialogue::DialogueRunner> dialogueRunner;
    Platform::Engine::ObjectRef<Platform::Ui::Button> DefaultDialogueButton;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::Conversation::TextFader> TextFader;
    std::shared_ptr<const Platform::Dialogue::Program> program;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::Conversation::ConversationUIPresenter>
        ConversationUIPresenter;
    Platform::Engine::ObjectRef<Platform::Dialogue::InMemoryVariableStorage> VariableStorage;

    void Inject(std::shared_ptr<ICutscenesAnalyticsController> cutscenesAnalyticsController,
                std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                Platform::Di::Container& container);
    // Inject with the container's services.
    void InjectDependencies(Platform::Di::Container& container) override;

    // No payload plays the runner's start node.
    [[nodiscard]] Platform::Async::Task<Result> Present(Tarnwick::Common::Option<Payload> payload) override;
    [[nodiscard]] Platform::Async::Task<Result> Present(Payload payload);
    // The popup layer's form: a Payload, or nothing.
    [[nodiscard]] Platform::Async::Task<> Present(std::any payload) override;

    [[nodiscard]] bool IsPresenting() const;
    // The player's tap: shows the whole line while it is still being revealed, else goes on.
    void CompleteCurrentLine();
    // Goes on whether or not the line is still being revealed.
    void ForceCompleteCurrentLine();
    void CompleteDialogue();

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] Platform::Async::Task<Result> PresentNode(std::string node);

private:
    Platform::Engine::RuntimeOnly<std::shared_ptr<ICutscenesAnalyticsController>>
        cutscenesAnalyticsController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<PlayerLevel::IPlayerLevelAggregate>> playerLevelAggregate_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Async::TaskCompletionSource<>>> presentTcs;
    Platform::Engine::RuntimeOnly<Platform::Subscription> dialogueEndSubscription_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> buttonSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Conversation
