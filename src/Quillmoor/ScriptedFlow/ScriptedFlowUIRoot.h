#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Rect.h"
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
class SoftMask;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Conversation {
class ConversationUIPresenter;
class TextFader;
}  // namespace Tarnwick::Quillmoor::Conversation

namespace Tarnwick::Quillmoor::ScriptedFlow {

class ScriptedFlowHighlightRenderer;
class ScriptedFlowInputOverlay;
class ScriptedFlowTapIndicator;

// The screen of one scripted flow: a dim over the game with the script's dialogue box on it. Taps anywhere
// go on with the dialogue. The script's commands cut highlights out of the dim, place tapping hands, move
// the box and wait for a tap on one named element (only that element takes taps meanwhile). The screen
// ends with its node's dialogue; the back button does nothing here.
class ScriptedFlowUIRoot final : public Tarnwick::UI::UIRootBase<ScriptedFlowUIHandle> {
public:
    static constexpr std::string_view TypeName = "ScriptedFlowUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ScriptedFlowUIRoot.prefab";
    static constexpr float DialogMoveSeconds = 0.2F;

    // Set in the template.
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::ScriptedFlow::ScriptedFlowInputOverlay>
        ScriptedFlowInputOverlay;
    // Kept inactive; made into an object of its own when the screen wakes.
    Platform::Engine::ObjectRef<ScriptedFlowHighlightRenderer> ScriptedFlowHighlightRendererTemplate;
    Platform::Engine::ObjectRef<Platform::Ui::SoftMask> softMask;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::Conversation::TextFader> TextFader;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::Conversation::ConversationUIPresenter> dialogueView;
    Platform::Engine::ObjectRef<Platform::Dialogue::DialogueRunner> dialogueRunner;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> DialogArea;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> DialogAreaLocationTop;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> DialogAreaLocationCenter;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> DialogAreaLocationBottom;
    Platform::Engine::ObjectRef<Platform::Dialogue::InMemoryVariableStorage> YarnVariableStorage;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> ScriptedFlowTapIndicatorContainer;
    // Kept inactive.
    Platform::Engine::ObjectRef<ScriptedFlowTapIndicator> ScriptedFlowTapIndicatorTemplate;

    ScriptedFlowUIRoot() = default;
    ScriptedFlowUIRoot(const ScriptedFlowUIRoot& other) = default;

    // Registers the template unless one is known under its key.
    static void RegisterTemplate();

    // The player's tap anywhere: shows the whole line while it is revealed, else goes on.
    void OnDefaultTap();
    // Where the box stands now: "top", "center" or "bottom" (the nearest marker).
    [[nodiscard]] std::string DialogPosition() const;
    [[nodiscard]] ScriptedFlowHighlightRenderer* HighlightRenderer() const {
        return highlightRenderer->Get();
    }
    [[nodiscard]] std::vector<ScriptedFlowTapIndicator*> TapIndicators() const;

protected:
    void Awake() override;
    void OnDestroy() override;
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
    void SetHighlight(const std::vector<std::string>& parameters);
    void RemoveHighlights();
    void SetTapIndicator(const std::vector<std::string>& parameters);
    void RemoveTapIndicators();
    void SetContinueButtonOnce(const std::vector<std::string>& parameters);
    void SetPosition(const std::vector<std::string>& parameters);
    [[nodiscard]] Platform::Async::Task<> WaitForContinueButton(Platform::Ui::Button& button,
                                                                Platform::Engine::Rect screenRect,
                                                                Platform::Async::CancellationToken ct);

    Platform::Engine::RuntimeOnly<Platform::Engine::ObjectRef<ScriptedFlowHighlightRenderer>>
        highlightRenderer;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<ScriptedFlowTapIndicator>>>
        tapIndicators;

    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
