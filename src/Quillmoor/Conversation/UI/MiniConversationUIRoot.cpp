/*
 * Builds the screen's template and runs one conversation on it. Init injects the presenter from
 * the container in the handle, then Idle presents the handle's start node and lasts as long as
 * that conversation.
 */
#include "Quillmoor/Conversation/UI/MiniConversationUIRoot.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/ConversationTemplate.h"

namespace Tarnwick::Quillmoor::Conversation {

void MiniConversationUIRoot::RegisterTemplate() {
    // Registering again under a known key does nothing, so repeated calls are harmless.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            // Named after the screen, so its objects read "MiniConversationUIRoot(Clone)/...".
            root.SetName(std::string(TypeName));
            auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
            rect.Stretch();
            auto& screen = root.AddComponent<MiniConversationUIRoot>();
            screen.ConversationPresenter = &ConversationTemplate::Build(
                rect, "ConversationPopup", ConversationTemplate::Size::LowerHalf);
        });
}

void MiniConversationUIRoot::Init() {
    // Without a presenter or a handle there is nothing to inject, and Idle skips the conversation
    // under the same condition.
    if (auto* presenter = ConversationPresenter.Get(); presenter != nullptr && UIHandle()) {
        UIHandle()->Container().Inject(*presenter);
    }
}

Platform::Async::Task<> MiniConversationUIRoot::Idle(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    if (auto* presenter = ConversationPresenter.Get(); presenter != nullptr && UIHandle()) {
        // Built before the await: a temporary inside the awaited expression would live in this frame.
        auto conversation = presenter->Present(ConversationPresenterPayload{UIHandle()->YarnStartingNode()});
        co_await conversation;
    }
    // The screen may have been destroyed during the await, so this comes before anything else. A
    // cancelled token then ends Idle with an exception, even if the conversation itself returned
    // normally.
    ThrowIfDestroyed(self);
    if (ct.IsCancellationRequested()) {
        throw Platform::Async::OperationCanceledException();
    }
}

}  // namespace Tarnwick::Quillmoor::Conversation
