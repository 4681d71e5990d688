/*
 * Builds the flow screen's template in code and runs one dialogue on it. Awake sets up the
 * highlight texture for the dim, Init loads the program and the script commands, and Idle stores
 * the variables, starts the dialogue and waits for its end; Init has to come before Idle, which
 * starts a node of the program added there. Script commands look up elements by identifier, turn
 * their corners into screen pixels and pass these on to the highlights, the tapping hands or the
 * input overlay. A line is completed by a default tap or by a click on the button a script waits
 * for.
 */
#include "Quillmoor/ScriptedFlow/ScriptedFlowUIRoot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Dialogue/DialogueRunner.h"
#include "Platform/Dialogue/InMemoryVariableStorage.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Platform/Ui/SoftMask.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Conversation/ConversationCharacterPresenter.h"
#include "Quillmoor/Conversation/ConversationUIPresenter.h"
#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowElementIdentifier.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowHighlightRenderer.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowInputOverlay.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowTapIndicator.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr Color kBoxColor(1.0F, 0.97F, 0.9F, 1.0F);
constexpr Color kInkColor(0.2F, 0.15F, 0.11F, 1.0F);
constexpr float kBoxWidth = 1000;
constexpr float kBoxHeight = 300;
constexpr float kDimAlpha = 0.6F;
// The three places of the box, from the screen's centre; the lowest stands clear of the navigation bar.
constexpr float kTopY = 560;
// With a box 300 high the three places span 410 to 710 at the top, -150 to 150 in the centre and
// -580 to -280 at the bottom, so they do not overlap.
constexpr float kBottomY = -430;

// A sliced sprite: of its 96 units, 32 on each side are border and the middle 32 stretch, so the
// corners keep their shape at any box size. Images using it must be set to the Sliced type.
std::shared_ptr<const Platform::Ui::Sprite> Rounded() {
    return Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                        Platform::Ui::SpriteBorder{32, 32, 32, 32});
}

// An empty rectangle with the size, anchors and pivot of the dialogue box and the same parent, so
// its local position can serve as the box's target without conversion.
Platform::Ui::RectTransform& Marker(Platform::Ui::RectTransform& parent, const char* name, float y) {
    auto& marker = UiFactory::CreateRect(parent, name, Vector2(kBoxWidth, kBoxHeight));
    marker.Set(Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0, y),
               Vector2(kBoxWidth, kBoxHeight));
    return marker;
}

// The speaker's name plate on the box's top edge; the flow's lines all show on this one side.
Conversation::ConversationCharacterPresenter& Speaker(Platform::Ui::RectTransform& box) {
    auto& side = UiFactory::CreateRect(box, "Side", Vector2(320, 80));
    // Anchored to the box's top left corner with the pivot at half height: the plate starts 60 in
    // from the left, and its height of 80 lies half above the edge and half below.
    side.Set(Vector2(0, 1), Vector2(0, 1), Vector2(0, 0.5F), Vector2(60, 0), Vector2(320, 80));
    auto& presenter = side.GetGameObject().AddComponent<Conversation::ConversationCharacterPresenter>();
    auto& image = UiFactory::CreateImage(side, "Image", Vector2(1, 1), Color::White());
    image.SetRaycastTarget(false);
    // The presenter gets an image to refer to, but it starts disabled and 1 by 1, so no picture
    // shows beside the name.
    image.SetEnabled(false);
    presenter.CharacterImage = &image;
    auto& plate =
        UiFactory::CreateImage(side, "NamePlate", Vector2(320, 80), Color(0.45F, 0.3F, 0.2F, 1), Rounded());
    plate.SetType(Platform::Ui::Image::Type::Sliced);
    plate.SetRaycastTarget(false);
    plate.GetRectTransform()->Stretch();
    auto& speaker = UiFactory::CreateText(side, "Speaker", "", 44, Vector2(300, 80));
    speaker.GetRectTransform()->Stretch(10, 0, 10, 0);
    speaker.SetColor(Color::White());
    speaker.SetFontStyle(Platform::Ui::FontStyle::Bold);
    speaker.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    speaker.SetRaycastTarget(false);
    presenter.Speaker = &speaker;
    side.GetGameObject().SetActive(false);
    return presenter;
}

// Creates the objects and wires them into the screen's fields, which the methods below read. The
// input overlay is the one graphic whose raycast target is not turned off; the dim, the hands, the
// box and the texts must not take touches meant for it or for the button beneath it.
void BuildTemplate(Platform::Engine::GameObject& root) {
    // Named after the screen, so its objects read "ScriptedFlowUIRoot(Clone)/...".
    root.SetName(std::string(ScriptedFlowUIRoot::TypeName));
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.Stretch();
    auto& screen = root.AddComponent<ScriptedFlowUIRoot>();

    // The dim, cut out where the highlight texture is painted.
    auto& masked = UiFactory::CreateRect(rect, "SoftMask", Vector2(1080, 1920));
    masked.Stretch();
    auto& mask = masked.GetGameObject().AddComponent<Platform::Ui::SoftMask>();
    mask.SetInvertMask(true);
    screen.softMask = &mask;
    auto& dim = UiFactory::CreateImage(masked, "Overlay", Vector2(1080, 1920), Color(0, 0, 0, kDimAlpha));
    dim.GetRectTransform()->Stretch();
    dim.SetRaycastTarget(false);

    auto& renderer = UiFactory::CreateRect(rect, "ScriptedFlowHighlightRenderer", Vector2(0, 0));
    auto& highlights = renderer.GetGameObject().AddComponent<ScriptedFlowHighlightRenderer>();
    auto& highlight = UiFactory::CreateRect(renderer, "RectangleHighlight", Vector2(100, 100));
    highlight.GetGameObject().SetActive(false);
    highlights.RectangleHighlightTemplate = &highlight;
    // The renderer stays inactive here, as Awake makes a copy of it and activates only that copy.
    renderer.GetGameObject().SetActive(false);
    screen.ScriptedFlowHighlightRendererTemplate = &highlights;

    // Catches every tap; the default tap goes on with the dialogue.
    auto& input = UiFactory::CreateImage(rect, "InputOverlay", Vector2(1080, 1920), Color::Clear());
    // The image is clear but fills the screen, giving the button a graphic that touches can hit
    // everywhere.
    input.GetRectTransform()->Stretch();
    auto& tap = input.GetGameObject().AddComponent<Platform::Ui::Button>();
    tap.SetTargetGraphic(&input);
    auto& overlay = input.GetGameObject().AddComponent<ScriptedFlowInputOverlay>();
    overlay.DefaultTapButton = &tap;
    screen.ScriptedFlowInputOverlay = &overlay;

    auto& top = Marker(rect, "DialogAreaLocationTop", kTopY);
    auto& center = Marker(rect, "DialogAreaLocationCenter", 0);
    auto& bottom = Marker(rect, "DialogAreaLocationBottom", kBottomY);
    screen.DialogAreaLocationTop = &top;
    screen.DialogAreaLocationCenter = &center;
    screen.DialogAreaLocationBottom = &bottom;

    auto& hands = UiFactory::CreateRect(rect, "TapIndicators", Vector2(1080, 1920));
    hands.Stretch();
    screen.ScriptedFlowTapIndicatorContainer = &hands;
    auto& handTemplate = UiFactory::CreateRect(rect, "TapIndicatorTemplate", Vector2(0, 0));
    auto& indicator = handTemplate.GetGameObject().AddComponent<ScriptedFlowTapIndicator>();
    // The fingertip, the top of the picture, is the point tapped.
    auto& hand = UiFactory::CreateImage(handTemplate, "Hand", Vector2(140, 140), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/HandPointer"));
    // With the pivot at the top centre, the animation's pressed position of zero brings the
    // fingertip exactly onto the indicator's origin.
    hand.GetRectTransform()->SetPivot(Vector2(0.5F, 1.0F));
    hand.SetRaycastTarget(false);
    indicator.HandImage = &hand;
    // Inactive, so that SetTapIndicator can place and turn each copy before its animation begins.
    handTemplate.GetGameObject().SetActive(false);
    screen.ScriptedFlowTapIndicatorTemplate = &indicator;

    auto& box =
        UiFactory::CreateImage(rect, "DialogArea", Vector2(kBoxWidth, kBoxHeight), kBoxColor, Rounded());
    box.SetType(Platform::Ui::Image::Type::Sliced);
    box.SetRaycastTarget(false);
    auto& area = *box.GetRectTransform();
    // The box starts at the bottom marker's place, so DialogPosition answers "bottom" until a
    // script moves it.
    area.Set(Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0, kBottomY),
             Vector2(kBoxWidth, kBoxHeight));
    screen.DialogArea = &area;

    auto& line = UiFactory::CreateText(area, "Line", "", 40, Vector2(kBoxWidth - 100, kBoxHeight - 100));
    line.GetRectTransform()->Stretch(50, 40, 50, 60);
    line.SetColor(kInkColor);
    line.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    line.SetRaycastTarget(false);
    screen.TextFader = &line.GetGameObject().AddComponent<Conversation::TextFader>();
    auto& speaker = Speaker(area);

    auto& prompt = UiFactory::CreateText(area, "TapPrompt", "\u25B6", 40, Vector2(60, 60));
    prompt.GetRectTransform()->Set(Vector2(1, 0), Vector2(1, 0), Vector2(1, 0), Vector2(-30, 20),
                                   Vector2(60, 60));
    prompt.SetColor(Color(0.75F, 0.45F, 0.2F, 1));
    prompt.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    prompt.SetRaycastTarget(false);

    auto& dialogue = UiFactory::CreateRect(rect, "Dialogue", Vector2(0, 0));
    auto& runner = dialogue.GetGameObject().AddComponent<Platform::Dialogue::DialogueRunner>();
    auto& variables = dialogue.GetGameObject().AddComponent<Platform::Dialogue::InMemoryVariableStorage>();
    auto& view = dialogue.GetGameObject().AddComponent<Conversation::ConversationUIPresenter>();
    view.Line = &line;
    view.tapPrompt = &prompt.GetGameObject();
    view.LeftSide = &speaker;
    view.RightSide = &speaker;
    // The runner and the screen must share one view and one storage: the screen writes the flow's
    // variables and completes lines on the same objects the runner works with.
    runner.dialogueView = &view;
    runner.variableStorage = &variables;
    screen.dialogueView = &view;
    screen.dialogueRunner = &runner;
    screen.YarnVariableStorage = &variables;
}

// Warns when the count is off; false when too few arrived for the command to run.
bool CheckParameters(const std::vector<std::string>& parameters, std::size_t expected, bool moreWelcome) {
    // A lambda, so the message is put together only when the count is off.
    const auto text = [&] {
        return fmt::format("Expected {} but provided {}: {}", expected, parameters.size(),
                           fmt::join(parameters, " ,"));
    };
    // Stopping here is what lets the callers use front() without testing for an empty list.
    if (parameters.size() < expected) {
        TWDebug::LogWarning("Less parameters provided than expected. " + text());
        return false;
    }
    // Too many parameters do not stop a command: with one expected and two given, it warns and
    // still runs on the first.
    if (parameters.size() > expected && !moreWelcome) {
        TWDebug::LogWarning("More parameters provided than expected. " + text());
    }
    return true;
}

// The camera a rectangle's canvas is seen through; null for a canvas over the screen.
const Platform::Ui::Camera* CameraOf(const Platform::Ui::RectTransform& rect) {
    auto* canvas = rect.GetGameObject().GetComponentInParent<Platform::Ui::Canvas>();
    // Mode and camera are read from the root canvas, because the nearest one may be nested inside
    // it.
    if (canvas == nullptr ||
        canvas->RootCanvas().GetRenderMode() == Platform::Ui::RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    if (auto* camera = canvas->RootCanvas().WorldCamera()) {
        return camera;
    }
    // A canvas that is not laid over the screen and has no camera of its own is taken to be seen
    // through the main camera.
    return Platform::Ui::Camera::Main();
}

// Screen pixels, bottom-left origin.
Platform::Engine::Rect ScreenRectOf(const Platform::Ui::RectTransform& rect) {
    const auto* camera = CameraOf(rect);
    // The bounds start inside out, so the first corner replaces all four. Taking the extremes of
    // the projected corners gives an upright rectangle even for a turned element: corners (50, 0),
    // (100, 50), (50, 100) and (0, 50) give (0, 0) to (100, 100).
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;
    for (const auto& corner : rect.GetWorldCorners()) {
        const Vector2 point = Platform::Ui::RectTransformUtility::WorldToScreenPoint(camera, corner);
        minX = std::min(minX, point.x);
        minY = std::min(minY, point.y);
        maxX = std::max(maxX, point.x);
        maxY = std::max(maxY, point.y);
    }
    return Platform::Engine::Rect::MinMax(minX, minY, maxX, maxY);
}

// The first active element named so, and its component of the kind asked for.
template <class T>
T* FindElement(const std::string& identifier) {
    for (auto* element : Platform::Engine::Object::FindObjectsOfType<ScriptedFlowElementIdentifier>()) {
        if (element->GetIdentifier() == identifier) {
            // The search ends at the first match even if it lacks the component; the result is
            // then null without the warning below, and the callers report that case themselves.
            return element->GetGameObject().template GetComponent<T>();
        }
    }
    TWDebug::LogWarning("No matching scripted flow identifier behaviour found for " + identifier);
    return nullptr;
}

// An unknown identifier logs two warnings, one from the search and one here; an element without a
// rectangle logs only the one here.
Platform::Ui::RectTransform* FindTransform(const std::string& identifier) {
    auto* rect = FindElement<Platform::Ui::RectTransform>(identifier);
    if (rect == nullptr) {
        TWDebug::LogWarning("Did not find a transform with identifier " + identifier);
    }
    return rect;
}

}  // namespace

void ScriptedFlowUIRoot::RegisterTemplate() {
    // A second call finds the key and leaves the registered template in place, so the installer
    // may run more than once.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(std::string(TemplateKey), BuildTemplate);
}

void ScriptedFlowUIRoot::Awake() {
    auto* original = ScriptedFlowHighlightRendererTemplate.Get();
    if (original == nullptr) {
        return;
    }
    // No parent is passed, so the copy lives outside the screen and does not go away with it;
    // OnDestroy has to destroy it.
    auto* renderer = Platform::Engine::Object::Instantiate(*original);
    renderer->GetGameObject().SetName("ScriptedFlowHighlightRenderer");
    // Must come before the texture is read below, which is null until the renderer has woken.
    renderer->GetGameObject().SetActive(true);
    *highlightRenderer = renderer;
    if (auto* mask = softMask.Get(); mask != nullptr && renderer->HighlightRenderTexture() != nullptr) {
        mask->SetAlphaMask(renderer->HighlightRenderTexture());
    }
}

void ScriptedFlowUIRoot::OnDestroy() {
    if (auto* renderer = highlightRenderer->Get()) {
        Platform::Engine::Object::Destroy(&renderer->GetGameObject());
    }
}

void ScriptedFlowUIRoot::Init() {
    auto* runner = dialogueRunner.Get();
    if (auto* view = dialogueView.Get(); view != nullptr && UIHandle()) {
        // The view was made with AddComponent and not by the container, so its dependencies are
        // injected here, before any line is shown.
        UIHandle()->Container().Inject(*view);
    }
    if (runner != nullptr && UIHandle()) {
        runner->SetTextLanguage(Platform::Localization::LocalizationManager::CurrentLanguageCode());
        // Clearing first leaves the runner with this handle's program alone.
        runner->ClearPrograms();
        runner->AddProgram(UIHandle()->Program());
        AddCommands();
    }
    // The box stays hidden until Idle has started the dialogue, so it is not seen empty.
    if (auto* area = DialogArea.Get()) {
        area->GetGameObject().SetActive(false);
    }
}

// Needs a runner, which Init checks before the call. The handlers hold a reference to the screen
// instead of a bare this, so a command that arrives after the screen is destroyed does nothing.
void ScriptedFlowUIRoot::AddCommands() {
    auto* runner = dialogueRunner.Get();
    const Platform::Engine::ObjectRef<ScriptedFlowUIRoot> self(this);
    // Wraps the commands that take parameters. The two that remove things take none, so they are
    // added directly and ignore whatever the script passes.
    const auto add = [runner, self](const char* name,
                                    void (ScriptedFlowUIRoot::*command)(const std::vector<std::string>&)) {
        runner->AddCommandHandler(name, [self, command](std::vector<std::string> parameters) {
            if (auto* screen = self.Get()) {
                (screen->*command)(parameters);
            }
        });
    };
    add("sethighlight", &ScriptedFlowUIRoot::SetHighlight);
    runner->AddCommandHandler("removehighlights", [self](std::vector<std::string> /*parameters*/) {
        if (auto* screen = self.Get()) {
            screen->RemoveHighlights();
        }
    });
    add("settapindicator", &ScriptedFlowUIRoot::SetTapIndicator);
    runner->AddCommandHandler("removetapindicators", [self](std::vector<std::string> /*parameters*/) {
        if (auto* screen = self.Get()) {
            screen->RemoveTapIndicators();
        }
    });
    add("setcontinuebuttononce", &ScriptedFlowUIRoot::SetContinueButtonOnce);
    add("setposition", &ScriptedFlowUIRoot::SetPosition);
}

Platform::Async::Task<> ScriptedFlowUIRoot::Idle(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    const Platform::Engine::ObjectRef<ScriptedFlowUIRoot> screen(this);
    if (auto* overlay = ScriptedFlowInputOverlay.Get()) {
        // Kept in subscriptions_, which is cleared once the dialogue has ended, so later taps no
        // longer reach the view.
        subscriptions_->push_back(overlay->OnDefaultTap().Subscribe([screen] {
            if (auto* root = screen.Get()) {
                root->OnDefaultTap();
            }
        }));
    }
    if (auto* variables = YarnVariableStorage.Get(); variables != nullptr && UIHandle()) {
        // Written before the dialogue starts, so the start node can already read them.
        for (auto& [name, value] : UIHandle()->Variables().Walk()) {
            variables->SetValue(name, std::move(value));
        }
    }
    Platform::Dialogue::DialogueRunner* runner = dialogueRunner.Get();
    if (runner == nullptr || !UIHandle()) {
        co_return;
    }
    runner->StartDialogue(UIHandle()->YarnNode());
    if (auto* area = DialogArea.Get()) {
        area->GetGameObject().SetActive(true);
    }
    // The runner may be destroyed between two frames, so it is followed through a reference; the
    // loop ends when it is gone or its dialogue has stopped.
    const Platform::Engine::ObjectRef<Platform::Dialogue::DialogueRunner> running(runner);
    while (running && running.Get()->IsDialogueRunning()) {
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
        // Checked after each wait, before the loop goes on or the members below are touched, since
        // the screen may have been destroyed meanwhile.
        ThrowIfDestroyed(self);
    }
    subscriptions_->clear();
}

void ScriptedFlowUIRoot::OnDefaultTap() {
    // A tap while the text is still fading only cancels the fade and leaves the line open. It
    // takes another tap, with no fade running, to complete the line.
    if (auto* fader = TextFader.Get(); fader != nullptr && fader->IsRunning()) {
        fader->Cancel();
        return;
    }
    if (auto* view = dialogueView.Get()) {
        view->MarkLineComplete();
    }
}

void ScriptedFlowUIRoot::SetHighlight(const std::vector<std::string>& parameters) {
    if (!CheckParameters(parameters, 1, false)) {
        return;
    }
    auto* rect = FindTransform(parameters.front());
    if (auto* renderer = highlightRenderer->Get(); rect != nullptr && renderer != nullptr) {
        // The rectangle is measured once, so the highlight does not follow an element that moves
        // afterwards.
        renderer->AddHighlight(ScreenRectOf(*rect));
    }
}

void ScriptedFlowUIRoot::RemoveHighlights() {
    if (auto* renderer = highlightRenderer->Get()) {
        renderer->RemoveAllHighlights();
    }
}

void ScriptedFlowUIRoot::SetTapIndicator(const std::vector<std::string>& parameters) {
    // More parameters are welcome because the second one is optional and names the direction the
    // hand comes from.
    if (!CheckParameters(parameters, 1, true)) {
        return;
    }
    auto* rect = FindTransform(parameters.front());
    auto* container = ScriptedFlowTapIndicatorContainer.Get();
    const auto* original = ScriptedFlowTapIndicatorTemplate.Get();
    if (rect == nullptr || container == nullptr || original == nullptr) {
        return;
    }
    Vector2 local;
    // The element and the container may be seen through different cameras, so the centre goes by
    // way of screen pixels: out through the element's camera, back through the container's.
    Platform::Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *container, ScreenRectOf(*rect).Center(), CameraOf(*container), local);
    auto* hand = Platform::Engine::Object::Instantiate(*original, container);
    hand->GetTransform().SetLocalPosition(Platform::Engine::Vector3(local.x, local.y, 0));
    // Turned a quarter counter-clockwise, the hand comes from above right instead of below right.
    if (parameters.size() > 1 && parameters[1] == "topright") {
        // The turn takes (x, y) to (-y, x), so the hand's resting offset (100, -100) becomes (100,
        // 100) while the tapped point stays put.
        hand->GetTransform().SetLocalRotationZ(90.0F);
    }
    hand->GetGameObject().SetActive(true);
    tapIndicators->emplace_back(hand);
}

void ScriptedFlowUIRoot::RemoveTapIndicators() {
    for (const auto& indicator : *tapIndicators) {
        if (auto* hand = indicator.Get()) {
            Platform::Engine::Object::Destroy(&hand->GetGameObject());
        }
    }
    tapIndicators->clear();
}

// Hands destroyed elsewhere are skipped, so the result can be shorter than the list. The pointers
// hold only as long as the hands live.
std::vector<ScriptedFlowTapIndicator*> ScriptedFlowUIRoot::TapIndicators() const {
    std::vector<ScriptedFlowTapIndicator*> hands;
    for (const auto& indicator : *tapIndicators) {
        if (auto* hand = indicator.Get()) {
            hands.push_back(hand);
        }
    }
    return hands;
}

void ScriptedFlowUIRoot::SetContinueButtonOnce(const std::vector<std::string>& parameters) {
    if (!CheckParameters(parameters, 1, false)) {
        return;
    }
    const std::string& identifier = parameters.front();
    // Both searches take the first match for the identifier, so that the area let through and the
    // button belong together. An unknown identifier logs three warnings, one for each search and
    // one below.
    auto* rect = FindElement<Platform::Ui::RectTransform>(identifier);
    auto* button = FindElement<Platform::Ui::Button>(identifier);
    if (rect == nullptr || button == nullptr) {
        TWDebug::LogWarning("Did not find a button with identifier " + identifier);
        return;
    }
    // The wait is not awaited, so the command returns at once; the screen's own token ends it if
    // no click comes.
    Platform::Async::Forget(WaitForContinueButton(*button, ScreenRectOf(*rect), UICancellationToken()));
}

Platform::Async::Task<> ScriptedFlowUIRoot::WaitForContinueButton(Platform::Ui::Button& button,
                                                                  Platform::Engine::Rect screenRect,
                                                                  Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<ScriptedFlowUIRoot> self(this);
    // The type is written in full because the screen has a member of the same name, which hides
    // the class here.
    const Platform::Engine::ObjectRef<Tarnwick::Quillmoor::ScriptedFlow::ScriptedFlowInputOverlay> overlay(
        ScriptedFlowInputOverlay.Get());
    if (auto* input = overlay.Get()) {
        // From here on touches inside the rectangle reach the button, and the overlay's default
        // tap is off, so only the button can move the dialogue on.
        input->AddClickThroughRect(screenRect);
    }
    // Set only when the click really came: a cancelled wait still clears the rectangles below but
    // does not complete the line.
    bool clicked = false;
    try {
        auto click = button.OnClickAsync(ct);
        co_await click;
        clicked = true;
    } catch (const Platform::Async::OperationCanceledException&) {
    }
    // Looked up again, as the overlay may have been destroyed during the wait. Emptying the list
    // also turns the default tap back on.
    if (auto* input = overlay.Get()) {
        input->ClearClickThroughRects();
    }
    // Members may be used only through this check, because the coroutine can resume after the
    // screen is gone.
    if (auto* screen = self.Get(); clicked && screen != nullptr) {
        if (auto* view = screen->dialogueView.Get()) {
            view->MarkLineComplete();
        }
    }
}

void ScriptedFlowUIRoot::SetPosition(const std::vector<std::string>& parameters) {
    if (!CheckParameters(parameters, 1, false)) {
        return;
    }
    const std::string& where = parameters.front();
    // Any word other than "center" and "bottom" means the top, a misspelt one included.
    auto* marker = where == "center"   ? DialogAreaLocationCenter.Get()
                   : where == "bottom" ? DialogAreaLocationBottom.Get()
                                       : DialogAreaLocationTop.Get();
    auto* area = DialogArea.Get();
    if (marker == nullptr || area == nullptr) {
        return;
    }
    // Ends a move still under way, so that two tweens do not pull the box towards different
    // markers.
    Platform::Tween::Tweens::Kill(area);
    // The box is set as the tween's target so that the Kill above can find it next time. OutBack
    // carries the box slightly past the marker before it settles.
    Platform::Tween::MoveLocal(*area, marker->LocalPosition(), DialogMoveSeconds)
        .SetEase(Platform::Tween::Ease::OutBack)
        .SetTarget(area)
        .SetLink(area->GetGameObject());
}

std::string ScriptedFlowUIRoot::DialogPosition() const {
    const auto* area = DialogArea.Get();
    if (area == nullptr) {
        return "";
    }
    std::string nearest;
    float best = std::numeric_limits<float>::max();
    // Chooses the marker nearest in height, so during a move the answer depends on where the box
    // is at that moment. At y = -100 the distances are 660, 100 and 330, which gives "center". If
    // no marker is left, the name stays empty.
    for (const auto& [name, marker] :
         {std::pair{"top", DialogAreaLocationTop.Get()}, std::pair{"center", DialogAreaLocationCenter.Get()},
          std::pair{"bottom", DialogAreaLocationBottom.Get()}}) {
        if (marker == nullptr) {
            continue;
        }
        const float distance = std::abs(marker->LocalPosition().y - area->LocalPosition().y);
        // Strictly less, so a tie keeps the earlier name: at y = 280 top and centre are both 280
        // away and "top" wins.
        if (distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
