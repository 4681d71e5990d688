/*
 * Builds the intro screen's objects from a JSON resource and steps through its pages tap by tap.
 * Init starts the video preparation without waiting for it, and Idle holds back the taps until the
 * handle says that preparation has ended, well or badly. The page position movieIndex is moved on
 * by HandleClick alone, while videoPrepared_ carries the outcome of the preparation to Hide. Hide
 * fires the zoom trigger and plays the clip; the scaling itself starts from the animator's state
 * change, so trigger, state name and callback have to agree.
 */
#include "Quillmoor/ScriptedFlow/IntroCutsceneUIRoot.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TimeoutException.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/AspectRatioFitter.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VideoPlayer.h"
#include "Quillmoor/Conversation/SpeechBubblePresenter.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/ScriptedFlow/CanvasVideo.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

namespace {

using Edge = Platform::Ui::RectTransform::Edge;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr Color kBubbleColor(1.0F, 0.98F, 0.93F, 1.0F);
constexpr Color kInkColor(0.2F, 0.15F, 0.11F, 1.0F);

// The defaults, no pages and no clip, are what LoadConfig returns when the resource is missing or
// is not a JSON object.
struct IntroConfig {
    std::vector<Edge> dialogueConfig;
    std::string clip;
};

// Names match exactly, letter case included: "left" gives nullopt, and LoadConfig then leaves that
// page out.
std::optional<Edge> ParseEdge(const std::string& name) {
    if (name == "Left") {
        return Edge::Left;
    }
    if (name == "Right") {
        return Edge::Right;
    }
    if (name == "Top") {
        return Edge::Top;
    }
    if (name == "Bottom") {
        return Edge::Bottom;
    }
    return std::nullopt;
}

IntroConfig LoadConfig() {
    IntroConfig config;
    const std::string path(IntroCutsceneUIRoot::ConfigPath);
    const auto text = Platform::Engine::Resources::LoadText(path);
    // With exceptions switched off, malformed text parses to a discarded value. That is no object,
    // so bad text and a missing resource both end in the error below.
    const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        TWDebug::LogError("The intro settings \"" + path +
                          "\" are missing or unreadable; the intro shows one page");
        return config;
    }
    // A key that is absent or of the wrong type is passed over without a log and leaves its
    // default.
    if (const auto clip = json.find("Clip"); clip != json.end() && clip->is_string()) {
        config.clip = clip->get<std::string>();
    }
    if (const auto pages = json.find("DialogueConfig"); pages != json.end() && pages->is_array()) {
        for (const auto& page : *pages) {
            const auto edge = page.is_string() ? ParseEdge(page.get<std::string>()) : std::nullopt;
            if (!edge) {
                TWDebug::LogError("The intro settings name an unknown edge: " + page.dump());
                // Dropping an entry moves the later ones up: "Left", "Middle", "Right" becomes two
                // pages, and the "Right" page then speaks the term IntroVideo/Dialogue2, not
                // Dialogue3.
                continue;
            }
            config.dialogueConfig.push_back(*edge);
        }
    }
    return config;
}

void AddTrigger(Platform::Engine::Animator& animator, std::string_view trigger, const char* state) {
    animator.AddParameter(std::string(trigger), Platform::Engine::Animator::ParameterType::Trigger);
    animator.AddState(state);
    // Leaving from any state lets the speakers alternate in whatever order the settings give, and
    // lets the zoom follow either of them.
    animator.AddTransition(
        {std::string(Platform::Engine::Animator::AnyState), state, {{std::string(trigger)}}});
}

}  // namespace

void IntroCutsceneUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(std::string(TemplateKey), BuildTemplate);
}

void IntroCutsceneUIRoot::BuildTemplate(Platform::Engine::GameObject& root) {
    // Named after the screen, so its objects read "IntroCutsceneUIRoot(Clone)/...".
    root.SetName(std::string(TypeName));
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.Stretch();
    auto& screen = root.AddComponent<IntroCutsceneUIRoot>();
    const IntroConfig config = LoadConfig();
    screen.DialogueConfig = config.dialogueConfig;

    auto& animator = root.AddComponent<Platform::Engine::Animator>();
    animator.AddState("Idle");
    AddTrigger(animator, Speech1Trigger, "Speech1");
    AddTrigger(animator, Speech2Trigger, "Speech2");
    // OnStateChanged compares against this state name; rename both together or the zoom never
    // starts.
    AddTrigger(animator, ZoomShopTrigger, "ZoomShop");

    // Taps anywhere turn the page.
    auto& background = UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920), Color::Black());
    background.GetRectTransform()->Stretch();
    screen.SetBackground(&background.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

    auto& area = UiFactory::CreateRect(rect, "VideoArea", Vector2(1080, 1920));
    area.Stretch();
    auto& video = UiFactory::CreateRect(area, "Video", Vector2(1080, 1920));
    video.Stretch();
    auto& picture = video.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    // The picture, the bubble, the name plate and both texts refuse raycasts, so a tap on them
    // reaches the background, which turns the page. A new graphic laid over the screen needs the
    // same.
    picture.SetRaycastTarget(false);
    auto& fitter = video.GetGameObject().AddComponent<Platform::Ui::AspectRatioFitter>();
    auto& player = video.GetGameObject().AddComponent<Platform::Ui::VideoPlayer>();
    player.SetUrl(config.clip);
    auto& canvasVideo = video.GetGameObject().AddComponent<ScriptedFlow::CanvasVideo>();
    canvasVideo.Image = &picture;
    canvasVideo.VideoPlayer = &player;
    canvasVideo.AspectRatioFitter = &fitter;
    screen.CanvasVideo = &canvasVideo;

    // One sprite serves the bubble and the name plate. Sliced with borders of 32 on 96, it
    // stretches only its middle 32 and keeps the corners' shape at both sizes.
    const auto rounded = Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                                      Platform::Ui::SpriteBorder{32, 32, 32, 32});
    auto& bubble = UiFactory::CreateImage(rect, "SpeechBubble", Vector2(960, 360), kBubbleColor, rounded);
    bubble.SetType(Platform::Ui::Image::Type::Sliced);
    bubble.SetRaycastTarget(false);
    // Hangs from the bottom centre, 160 units up; at a width of 1080 the 960 wide bubble leaves 60
    // on either side.
    bubble.GetRectTransform()->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0, 160),
                                   Vector2(960, 360));
    auto& speechBubble =
        bubble.GetGameObject().AddComponent<Tarnwick::Quillmoor::Conversation::SpeechBubblePresenter>();
    speechBubble.Padding = 50;

    auto& speech = UiFactory::CreateText(*bubble.GetRectTransform(), "Speech", "", 42, Vector2(860, 260));
    speech.GetRectTransform()->Stretch(50, 40, 50, 70);
    speech.SetColor(kInkColor);
    speech.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    speech.SetRaycastTarget(false);
    screen.SpeechLocalize = &Platform::Localization::Localize::AttachTo(speech, PageTerm(0));
    screen.TextFader = &speech.GetGameObject().AddComponent<Tarnwick::Quillmoor::Conversation::TextFader>();

    // The name plate stands on the bubble's top edge; the page moves it to its side.
    auto& label = UiFactory::CreateRect(*bubble.GetRectTransform(), "LabelContainer", Vector2(300, 84));
    label.Set(Vector2(0, 1), Vector2(0, 1), Vector2(0, 0.5F), Vector2(200, 0), Vector2(300, 84));
    auto& plate =
        UiFactory::CreateImage(label, "NamePlate", Vector2(300, 84), Color(0.45F, 0.3F, 0.2F, 1), rounded);
    plate.SetType(Platform::Ui::Image::Type::Sliced);
    plate.SetRaycastTarget(false);
    plate.GetRectTransform()->Stretch();
    auto& name = UiFactory::CreateText(label, "Label", "", 44, Vector2(280, 84));
    name.GetRectTransform()->Stretch(10, 0, 10, 0);
    name.SetColor(Color::White());
    name.SetFontStyle(Platform::Ui::FontStyle::Bold);
    name.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    name.SetRaycastTarget(false);
    speechBubble.LabelContainer = &label;
    speechBubble.Label = &name;
    screen.SpeechBubblePresenter = &speechBubble;
}

// Pages count from 0 and terms from 1: page 0 is "IntroVideo/Dialogue1".
std::string IntroCutsceneUIRoot::PageTerm(std::size_t page) {
    return fmt::format("IntroVideo/Dialogue{}", page + 1);
}

std::size_t IntroCutsceneUIRoot::PageCount() const {
    // Without pages no tap could end the story: it has one.
    return std::max<std::size_t>(1, DialogueConfig.size());
}

// The fallback covers the one page that PageCount grants an empty list, so the list is never read
// past its end.
Edge IntroCutsceneUIRoot::PageEdge(std::size_t page) const {
    return page < DialogueConfig.size() ? DialogueConfig[page] : Edge::Left;
}

void IntroCutsceneUIRoot::Init() {
    *movieIndex = 0;
    // The callback captures a bare this, so the subscription is kept in the component's own field.
    if (auto* animator = GetGameObject().GetComponent<Platform::Engine::Animator>()) {
        *stateChanged_ = animator->StateChanged().Subscribe(
            [this](const std::string& /*from*/, const std::string& to) { OnStateChanged(to); });
    }
    // Not awaited: preparation runs beside the paging, and the two meet at the handle's
    // VideoInitialized.
    Platform::Async::Forget(PrepareVideo(UICancellationToken()));
}

// Hides the canvas, waits for the first frame or the time limit, then records the outcome, tells
// the handle and shows the canvas. Without a video component it goes through at once as not
// prepared.
Platform::Async::Task<> IntroCutsceneUIRoot::PrepareVideo(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    SetCanvasEnabled(false);
    bool prepared = false;
    if (auto* video = CanvasVideo.Get()) {
        // Real time keeps the limit running even while game time is slowed or stopped.
        auto initialized = Platform::Async::Timeout(video->Initialize(ct), VideoPrepareTimeoutMs,
                                                    Platform::Async::DelayType::Realtime);
        try {
            co_await initialized;
            prepared = true;
        } catch (const Platform::Async::TimeoutException&) {
            // Falls through with prepared still false: the pages show without a video and Hide
            // skips the playback.
            TWDebug::LogWarning("Intro video was not prepared in time");
        }
    }
    // The screen may have been destroyed during the wait, so this check has to come before any
    // member is touched again.
    ThrowIfDestroyed(self);
    // A cancelled preparation neither notifies nor shows the canvas; MovieHandle::OnCancel
    // completes the same signal for those who wait on it.
    ct.ThrowIfCancellationRequested();
    *videoPrepared_ = prepared;
    if (const auto& handle = UIHandle()) {
        handle->NotifyVideoInitialized();
    }
    SetCanvasEnabled(true);
}

// BuildTemplate adds no Canvas to the root; where there is none, this does nothing.
void IntroCutsceneUIRoot::SetCanvasEnabled(bool enabled) {
    if (auto* canvas = GetGameObject().GetComponent<Platform::Ui::Canvas>()) {
        canvas->SetEnabled(enabled);
    }
}

Platform::Async::Task<> IntroCutsceneUIRoot::Idle(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    const auto handle = UIHandle();
    handle->NotifyCutsceneStarted(std::string(CutsceneName));
    // Set before the wait, so the first page's text and name are in place when the canvas appears.
    // No trigger is fired, which leaves the animator in its Idle state.
    ShowPage(0, false);
    // No page turns before the first frame stands (the canvas takes no taps until then either).
    auto ready =
        Platform::Async::WaitUntil([handle] { return handle->VideoInitialized().IsCompleted(); }, ct);
    // The signal also completes after a timeout, so a clip that never gets ready does not block
    // the pages. The condition holds its own copy of the handle and reads nothing from the screen.
    co_await ready;
    for (bool done = false; !done;) {
        auto click = OnBackgroundClickAsync(ct);
        co_await click;
        // HandleClick reads members, so a screen destroyed while waiting for the tap must stop
        // here.
        ThrowIfDestroyed(self);
        done = HandleClick();
    }
}

// Reports the page being left before moving on. With two pages, the first tap reports step 0 and
// shows page 1; the second reports step 1, brings the index to 2, reports completion and returns
// true. Taps that only cut a text fade short come on top of these.
bool IntroCutsceneUIRoot::HandleClick() {
    const std::size_t pages = PageCount();
    auto& index = *movieIndex;
    // After the last page the index equals the page count, so further calls report nothing twice.
    // The test for negatives comes first because the cast would turn them into huge values.
    if (index < 0 || static_cast<std::size_t>(index) >= pages) {
        return false;
    }
    // A tap during the fade only ends the fade; the page stays and takes another tap to turn.
    if (auto* fader = TextFader.Get(); fader != nullptr && fader->IsRunning()) {
        fader->Cancel();
        return false;
    }
    const auto page = static_cast<std::size_t>(index);
    // Read while index still names the page just finished; a term without translation is reported
    // as empty text.
    const std::string text =
        Platform::Localization::LocalizationManager::GetTranslation(PageTerm(page)).value_or("");
    if (const auto& handle = UIHandle()) {
        handle->NotifyCutsceneStepCompleted(std::string(CutsceneName), index, text);
    }
    ++index;
    if (static_cast<std::size_t>(index) == pages) {
        if (const auto& handle = UIHandle()) {
            handle->NotifyCutsceneCompleted(std::string(CutsceneName));
        }
        return true;
    }
    ShowPage(static_cast<std::size_t>(index), true);
    return false;
}

// Page 0 comes without a trigger and so on the left: the first DialogueConfig entry counts as a
// page, but its edge is not used. Top and Bottom place the label at that edge with no speaker name
// and fire no trigger.
void IntroCutsceneUIRoot::ShowPage(std::size_t page, bool withTrigger) {
    if (auto* localize = SpeechLocalize.Get()) {
        localize->SetTerm(PageTerm(page));
    }
    // The first page always opens with Marla on the left.
    const Edge edge = withTrigger ? PageEdge(page) : Edge::Left;
    auto* animator = GetGameObject().GetComponent<Platform::Engine::Animator>();
    std::string speaker;
    if (edge == Edge::Left) {
        speaker = LeftSpeaker;
        if (withTrigger && animator != nullptr) {
            animator->SetTrigger(Speech1Trigger);
        }
    } else if (edge == Edge::Right) {
        speaker = RightSpeaker;
        if (withTrigger && animator != nullptr) {
            animator->SetTrigger(Speech2Trigger);
        }
    }
    if (auto* bubble = SpeechBubblePresenter.Get()) {
        bubble->SetLabel(edge, speaker);
    }
}

Platform::Async::Task<> IntroCutsceneUIRoot::Hide(Platform::Async::CancellationToken /*ct*/) {
    if (auto* animator = GetGameObject().GetComponent<Platform::Engine::Animator>()) {
        // Fired before the playback is awaited, so the zoom runs while the clip plays instead of
        // after it.
        animator->SetTrigger(ZoomShopTrigger);
    }
    // A video that never became ready has nothing to play.
    if (auto* video = CanvasVideo.Get(); video != nullptr && *videoPrepared_) {
        auto played = video->Play();
        co_await played;
    }
}

void IntroCutsceneUIRoot::OnStateChanged(const std::string& to) {
    if (to != "ZoomShop") {
        return;
    }
    if (auto* video = CanvasVideo.Get()) {
        // Linked to the video's object, so the tween does not outlive the transform it scales.
        Platform::Tween::Scale(video->GetTransform(), ZoomScale, ZoomSeconds).SetLink(video->GetGameObject());
    }
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
