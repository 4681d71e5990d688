#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Dialogue {
class DialogueRunner;
class InMemoryVariableStorage;
}  // namespace Platform::Dialogue
namespace Platform::Ui {
class Button;
class RectTransform;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Conversation {
class ConversationUIPresenter;
class TextFader;
}  // namespace Tarnwick::Quillmoor::Conversation

namespace Tarnwick::Quillmoor::ScriptedFlow {

class ScriptedFlowInputOverlay;

// The screen of one scripted flow: a dim over the game with the script's dialogue box on it. Taps anywhere
// go on with the dialogue; the script's commands move the box. The screen ends with its node's dialogue;
// the back button does nothing here.
class ScriptedFlowUIRoot final : public Tarnwick::UI::UIRootBase<ScriptedFlowUIHandle> {
public:
    static constexpr std::string_view TypeName = "ScriptedFlowUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ScriptedFlowUIRoot.prefab";
    static constexpr float DialogMoveSeconds = 0.2F;

    // Set in the template.
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::ScriptedFlow::ScriptedFlowInputOverlay>
        ScriptedFlowInputOverlay;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::Conversation::TextFader> TextFader;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::Conversation::ConversationUIPresenter> dialogueView;
    Platform::Engine::ObjectRef<Platform::Dialogue::DialogueRunner> dialogueRunner;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> DialogArea;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> DialogAreaLocationTop;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> DialogAreaLocationCenter;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> DialogAreaLocationBottom;
    Platform::Engine::ObjectRef<Platform::Dialogue::InMemoryVariableStorage> YarnVariableStorage;

    ScriptedFlowUIRoot() = default;
    ScriptedFlowUIRoot(const ScriptedFlowUIRoot& other) = default;

    // Registers the template unless one is known under its key.
    static void RegisterTemplate();

    // The player's tap anywhere: shows the whole line while it is revealed, else goes on.
    void OnDefaultTap();
    // Where the box stands now: "top", "center" or "bottom" (the nearest marker).
    [[nodiscard]] std::string DialogPosition() const;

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

private:
    void AddCommands();
    void SetPosition(const std::vector<std::string>& parameters);

    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
