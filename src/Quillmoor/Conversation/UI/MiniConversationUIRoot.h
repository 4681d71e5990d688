#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Conversation/UI/MiniConversationUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::Conversation {

class ConversationPresenter;

// A short conversation over the lower half of the screen, as a screen of its own: it idles while the
// conversation runs and then closes. The back button does nothing here.
class MiniConversationUIRoot final : public Tarnwick::UI::UIRootBase<MiniConversationUIHandle> {
public:
    static constexpr std::string_view TypeName = "MiniConversationUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/MiniConversationUIRoot.prefab";

    // Set in the template: the screen's own conversation object.
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::Conversation::ConversationPresenter>
        ConversationPresenter;

    MiniConversationUIRoot() = default;
    MiniConversationUIRoot(const MiniConversationUIRoot& other) = default;

    // Registers the template unless one is known under its key.
    static void RegisterTemplate();

protected:
    void Init() override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateShowAnimation() override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateHideAnimation() override {
        return {};
    }
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}
};

}  // namespace Tarnwick::Quillmoor::Conversation
