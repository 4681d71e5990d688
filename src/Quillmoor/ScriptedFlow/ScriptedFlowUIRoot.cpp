#include "Quillmoor/ScriptedFlow/ScriptedFlowUIRoot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Dialogue/DialogueRunner.h"
#include "Platform/Dialogue/InMemoryVariableStorage.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Conversation/ConversationCharacterPresenter.h"
#include "Quillmoor/Conversation/ConversationUIPresenter.h"
#include "Quillmoor/Conversation/ICutscenesAnalyticsController.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowInputOverlay.h"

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
constexpr float kTopY = 620;
constexpr float kBottomY = -430;

std::shared_ptr<const Platform::Ui::Sprite> Rounded() {
    return Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                        Platform::Ui::SpriteBorder{32, 32, 32, 32});
}

Platform::Ui::RectTransform& Marker(Platform::Ui::RectTransform& parent, const char* name, float y) {
    auto& marker = UiFactory::CreateRect(parent, name, Vector2(kBoxWidth, kBoxHeight));
    marker.Set(Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0, y),
               Vector2(kBoxWidth, kBoxHeight));
    return marker;
}

// The speaker's name plate on the box's top edge; the flow's lines all show on this one side.
Conversation::ConversationCharacterPresenter& Speaker(Platform::Ui::RectTransform& box) {
    auto& side = UiFactory::CreateRect(box, "Side", Vector2(320, 80));
    side.Set(Vector2(0, 1), Vector2(0, 1), Vector2(0, 0.5F), Vector2(60, 0), Vector2(320, 80));
    auto& presenter = side.GetGameObject().AddComponent<Conversation::ConversationCharacterPresenter>();
    auto& image = UiFactory::CreateImage(side, "Image", Vector2(1, 1), Color::White());
    image.SetRaycastTarget(false);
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

void BuildTemplate(Platform::Engine::GameObject& root) {
    // Named after the screen, so its objects read "ScriptedFlowUIRoot(Clone)/...".
    root.SetName(std::string(ScriptedFlowUIRoot::TypeName));
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.Stretch();
    auto& screen = root.AddComponent<ScriptedFlowUIRoot>();

    auto& dim = UiFactory::CreateImage(rect, "Overlay", Vector2(1080, 1920), Color(0, 0, 0, kDimAlpha));
    dim.GetRectTransform()->Stretch();
    dim.SetRaycastTarget(false);

    // Catches every tap; the default tap goes on with the dialogue.
    auto& input = UiFactory::CreateImage(rect, "InputOverlay", Vector2(1080, 1920), Color::Clear());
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

    auto& box =
        UiFactory::CreateImage(rect, "DialogArea", Vector2(kBoxWidth, kBoxHeight), kBoxColor, Rounded());
    box.SetType(Platform::Ui::Image::Type::Sliced);
    box.SetRaycastTarget(false);
    auto& area = *box.GetRectTransform();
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
    runner.dialogueView = &view;
    runner.variableStorage = &variables;
    screen.dialogueView = &view;
    screen.dialogueRunner = &runner;
    screen.YarnVariableStorage = &variables;
}

// Warns when the count is off; false when too few arrived for the command to run.
bool CheckParameters(const std::vector<std::string>& parameters, std::size_t expected, bool moreWelcome) {
    const auto text = [&] {
        return fmt::format("Expected {} but provided {}: {}", expected, parameters.size(),
                           fmt::join(parameters, " ,"));
    };
    if (parameters.size() < expected) {
        TWDebug::LogWarning("Less parameters provided than expected. " + text());
        return false;
    }
    if (parameters.size() > expected && !moreWelcome) {
        TWDebug::LogWarning("More parameters provided than expected. " + text());
    }
    return true;
}

}  // namespace

void ScriptedFlowUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(std::string(TemplateKey), BuildTemplate);
}

void ScriptedFlowUIRoot::Init() {
    auto* runner = dialogueRunner.Get();
    if (auto* view = dialogueView.Get(); view != nullptr && UIHandle()) {
        UIHandle()->Container().Inject(*view);
    }
    if (runner != nullptr && UIHandle()) {
        runner->SetTextLanguage(Platform::Localization::LocalizationManager::CurrentLanguageCode());
        runner->ClearPrograms();
        runner->AddProgram(UIHandle()->Program());
        AddCommands();
    }
    if (auto* area = DialogArea.Get()) {
        area->GetGameObject().SetActive(false);
    }
}

void ScriptedFlowUIRoot::AddCommands() {
    auto* runner = dialogueRunner.Get();
    const Platform::Engine::ObjectRef<ScriptedFlowUIRoot> self(this);
    runner->AddCommandHandler("setposition", [self](std::vector<std::string> parameters) {
        if (auto* screen = self.Get()) {
            screen->SetPosition(parameters);
        }
    });
}

Platform::Async::Task<> ScriptedFlowUIRoot::Idle(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    const Platform::Engine::ObjectRef<ScriptedFlowUIRoot> screen(this);
    if (auto* overlay = ScriptedFlowInputOverlay.Get()) {
        subscriptions_->push_back(overlay->OnDefaultTap().Subscribe([screen] {
            if (auto* root = screen.Get()) {
                root->OnDefaultTap();
            }
        }));
    }
    if (auto* variables = YarnVariableStorage.Get(); variables != nullptr && UIHandle()) {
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
    const Platform::Engine::ObjectRef<Platform::Dialogue::DialogueRunner> running(runner);
    while (running && running.Get()->IsDialogueRunning()) {
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
        ThrowIfDestroyed(self);
    }
    subscriptions_->clear();
}

void ScriptedFlowUIRoot::OnDefaultTap() {
    if (auto* fader = TextFader.Get(); fader != nullptr && fader->IsRunning()) {
        fader->Cancel();
        return;
    }
    if (auto* view = dialogueView.Get()) {
        view->MarkLineComplete();
    }
}

void ScriptedFlowUIRoot::SetPosition(const std::vector<std::string>& parameters) {
    if (!CheckParameters(parameters, 1, false)) {
        return;
    }
    const std::string& where = parameters.front();
    auto* marker = where == "center"   ? DialogAreaLocationCenter.Get()
                   : where == "bottom" ? DialogAreaLocationBottom.Get()
                                       : DialogAreaLocationTop.Get();
    auto* area = DialogArea.Get();
    if (marker == nullptr || area == nullptr) {
        return;
    }
    Platform::Tween::Tweens::Kill(area);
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
    for (const auto& [name, marker] :
         {std::pair{"top", DialogAreaLocationTop.Get()}, std::pair{"center", DialogAreaLocationCenter.Get()},
          std::pair{"bottom", DialogAreaLocationBottom.Get()}}) {
        if (marker == nullptr) {
            continue;
        }
        const float distance = std::abs(marker->LocalPosition().y - area->LocalPosition().y);
        if (distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
