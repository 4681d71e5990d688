#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/ScriptedFlow/MovieHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Localization {
class Localize;
}
namespace Tarnwick::Quillmoor::Conversation {
class SpeechBubblePresenter;
class TextFader;
}  // namespace Tarnwick::Quillmoor::Conversation

namespace Tarnwick::Quillmoor::ScriptedFlow {

class CanvasVideo;

// The story that opens the very first run: the intro video stands on its first frame while Marla and Tilda
// speak one page per tap in a speech bubble; after the last page the view zooms onto the shop and the
// video plays to its end. The screen stays hidden until the video shows its first frame (or gave up
// waiting for it); the back button does nothing here.
class IntroCutsceneUIRoot final : public Tarnwick::UI::UIRootBase<MovieHandle> {
public:
    static constexpr std::string_view TypeName = "IntroCutsceneUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/IntroCutsceneUIRoot.prefab";
    // Pages, edges and clip: content/Resources/IntroCutscene.json.
    static constexpr std::string_view ConfigPath = "IntroCutscene";
    static constexpr std::string_view CutsceneName = "Intro";
    static constexpr std::string_view Speech1Trigger = "speech1";
    static constexpr std::string_view Speech2Trigger = "speech2";
    static constexpr std::string_view ZoomShopTrigger = "zoomshop";
    static constexpr std::string_view LeftSpeaker = "Marla";
    static constexpr std::string_view RightSpeaker = "Tilda";
    static constexpr float ZoomScale = 1.2F;
    static constexpr float ZoomSeconds = 1.0F;

    // Set in the template.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> SpeechLocalize;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::Conversation::TextFader> TextFader;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::Conversation::SpeechBubblePresenter>
        SpeechBubblePresenter;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::ScriptedFlow::CanvasVideo> CanvasVideo;
    // One entry per page: the edge the speaker's name stands against.
    std::vector<Platform::Ui::RectTransform::Edge> DialogueConfig;
    // How long the pages wait for the video to be prepared (real time) before they show without it.
    int VideoPrepareTimeoutMs = 5000;

    IntroCutsceneUIRoot() = default;
    IntroCutsceneUIRoot(const IntroCutsceneUIRoot& other) = default;

    // Registers the template unless one is known under its key.
    static void RegisterTemplate();
    // The screen's objects on `root`, with the pages and clip of the content file.
    static void BuildTemplate(Platform::Engine::GameObject& root);
    // The localisation term of a page, counted from 0.
    [[nodiscard]] static std::string PageTerm(std::size_t page);

    [[nodiscard]] int MovieIndex() const { return *movieIndex; }
    // Handles one tap on the screen; true once the last page is done.
    bool HandleClick();

protected:
    void Init() override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateShowAnimation() override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateHideAnimation() override {
        return {};
    }
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> Hide(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}

private:
    [[nodiscard]] Platform::Async::Task<> PrepareVideo(Platform::Async::CancellationToken ct);
    [[nodiscard]] std::size_t PageCount() const;
    [[nodiscard]] Platform::Ui::RectTransform::Edge PageEdge(std::size_t page) const;
    void ShowPage(std::size_t page, bool withTrigger);
    void SetCanvasEnabled(bool enabled);
    void OnStateChanged(const std::string& to);

    Platform::Engine::RuntimeOnly<int> movieIndex;
    Platform::Engine::RuntimeOnly<bool> videoPrepared_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> stateChanged_;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
