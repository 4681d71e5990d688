/*
 * Assembles a complete conversation object in code: pictures, texts and buttons become children of
 * an inactive root, the components go onto the root, and their public references are then
 * connected as a scene would do it. Creation order matters, because later siblings lie over
 * earlier ones. Pictures and texts that are only looked at have their raycast target off, so taps
 * on them reach the full-size button behind. Build returns the presenter, and presenting it wakes
 * the root.
 */
#include "Quillmoor/Conversation/ConversationTemplate.h"

#include <memory>

#include "Platform/Dialogue/DialogueRunner.h"
#include "Platform/Dialogue/InMemoryVariableStorage.h"
#include "Platform/Dialogue/Program.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Conversation/CharacterExpressionCatalog.h"
#include "Quillmoor/Conversation/ConversationBackgroundCatalog.h"
#include "Quillmoor/Conversation/ConversationCharacterPresenter.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/ConversationUIPresenter.h"
#include "Quillmoor/Conversation/DialogueCommandRunner.h"
#include "Quillmoor/Conversation/TextFader.h"

namespace Tarnwick::Quillmoor::Conversation {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr Color kBoxColor(1.0F, 0.97F, 0.9F, 1.0F);
constexpr Color kInkColor(0.2F, 0.15F, 0.11F, 1.0F);
constexpr float kLineFontSize = 40;
// The portraits and the answers are placed from the box's bottom and height, so they move along
// when these change. The box's top edge lies at 60 + 380 = 440.
constexpr float kBoxHeight = 380;
constexpr float kBoxBottom = 60;
constexpr float kBoxWidth = 1000;

// Borders of 32 on a 96 by 96 picture leave a middle of 32 by 32. Drawn as Sliced, the corners
// keep their shape at whatever size the box or plate has.
std::shared_ptr<const Platform::Ui::Sprite> Rounded() {
    return Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                        Platform::Ui::SpriteBorder{32, 32, 32, 32});
}

Platform::Ui::Image& FullImage(Platform::Engine::Transform& parent, const char* name) {
    auto& image = UiFactory::CreateImage(parent, name, Vector2(1080, 1920), Color::Black());
    // The size given at creation is only a start; stretching ties the picture to its parent's
    // size.
    image.GetRectTransform()->Stretch();
    image.SetRaycastTarget(false);
    return image;
}

// One side: the portrait standing on the box, the name plate on the box's top edge.
ConversationCharacterPresenter& Side(Platform::Engine::Transform& parent, const char* name, bool left,
                                     float portraitSize) {
    // Used for both anchors and the pivot: 0 pins the rect to the parent's left edge, 1 to its
    // right. The inset of 60 changes sign with it, so the two sides mirror each other.
    const float x = left ? 0.0F : 1.0F;
    auto& side = UiFactory::CreateRect(parent, name, Vector2(portraitSize, portraitSize + 90));
    // The rect starts at 60 + 380 - 30 = 410. The plate at its bottom is 80 high and covers 410 to
    // 490, across the box's edge at 440. The extra 90 in height makes room for it: a portrait of
    // 520 hangs from the top at 1020 and ends at 500, just above the plate.
    side.Set(Vector2(x, 0), Vector2(x, 0), Vector2(x, 0),
             Vector2(left ? 60.0F : -60.0F, kBoxBottom + kBoxHeight - 30),
             Vector2(portraitSize, portraitSize + 90));
    auto& presenter = side.GetGameObject().AddComponent<ConversationCharacterPresenter>();

    auto& image = UiFactory::CreateImage(side, "Image", Vector2(portraitSize, portraitSize), Color::White());
    image.GetRectTransform()->Set(Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0, 0),
                                  Vector2(portraitSize, portraitSize));
    // A portrait that is not square is fitted into the square instead of being distorted.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // Kept off while there is no portrait to show.
    image.SetEnabled(false);
    presenter.CharacterImage = &image;

    auto& plate =
        UiFactory::CreateImage(side, "NamePlate", Vector2(320, 80), Color(0.45F, 0.3F, 0.2F, 1), Rounded());
    plate.SetType(Platform::Ui::Image::Type::Sliced);
    plate.SetRaycastTarget(false);
    plate.GetRectTransform()->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0, 0),
                                  Vector2(320, 80));
    // Created after the plate and on the same spot, so the name lies over it. At 300 wide on a
    // plate of 320 it keeps 10 free at each end.
    auto& speaker = UiFactory::CreateText(side, "Speaker", "", 44, Vector2(300, 80));
    speaker.GetRectTransform()->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0, 0),
                                    Vector2(300, 80));
    speaker.SetColor(Color::White());
    speaker.SetFontStyle(Platform::Ui::FontStyle::Bold);
    speaker.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    speaker.SetRaycastTarget(false);
    presenter.Speaker = &speaker;
    // The side stays hidden until the view presents a speaker on it.
    side.GetGameObject().SetActive(false);
    return presenter;
}

}  // namespace

ConversationPresenter& ConversationTemplate::Build(Platform::Engine::Transform& parent,
                                                   const std::string& name, Size size) {
    auto* root = Platform::Engine::GameObject::Create(name, &parent);
    // Asleep until first shown: the scripts wake with their references set.
    root->SetActive(false);
    auto& rect = root->AddComponent<Platform::Ui::RectTransform>();
    if (size == Size::FullScreen) {
        rect.Stretch();
    } else {
        // The anchors span the full width and the lower half of the height with no extra size, so
        // the rect follows its parent.
        rect.Set(Vector2(0, 0), Vector2(1, 0.5F), Vector2(0.5F, 0), Vector2(0, 0), Vector2(0, 0));
    }
    // A side starts at 410 and is as high as the portrait plus 90. In the lower half of a parent
    // 1920 high there are 960 units: 400 ends at 900 and fits, while 520 would end at 1020.
    const float portraitSize = size == Size::FullScreen ? 520.0F : 400.0F;

    auto& primary = FullImage(rect, "PrimaryBackground");
    auto& buffer = FullImage(rect, "BufferBackground");
    // Created second so that it covers the primary, and inactive until a change of background
    // fades a picture in.
    buffer.GetGameObject().SetActive(false);

    // Taps anywhere go on with the conversation; the answers lie above it.
    auto& tapArea =
        UiFactory::CreateImage(rect, "DefaultDialogueButton", Vector2(1080, 1920), Color::Clear());
    tapArea.GetRectTransform()->Stretch();
    auto& tapButton = tapArea.GetGameObject().AddComponent<Platform::Ui::Button>();
    // The image is fully transparent but keeps its raycast target, since it is there to give the
    // button a surface to hit.
    tapButton.SetTargetGraphic(&tapArea);

    auto& box = UiFactory::CreateImage(rect, "LineBox", Vector2(kBoxWidth, kBoxHeight), kBoxColor, Rounded());
    box.SetType(Platform::Ui::Image::Type::Sliced);
    box.SetRaycastTarget(false);
    box.GetRectTransform()->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0, kBoxBottom),
                                Vector2(kBoxWidth, kBoxHeight));
    auto& line =
        UiFactory::CreateText(rect, "Line", "", kLineFontSize, Vector2(kBoxWidth - 100, kBoxHeight - 120));
    // The text covers 110 to 370 inside a box from 60 to 440. That leaves 50 below and at each
    // side, and 70 above, where the name plates reach down to 410.
    line.GetRectTransform()->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0),
                                 Vector2(0, kBoxBottom + 50), Vector2(kBoxWidth - 100, kBoxHeight - 120));
    line.SetColor(kInkColor);
    line.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    line.SetRaycastTarget(false);
    // Sits on the text's own object; the presenter asks it whether a tap should end the reveal or
    // go on.
    auto& fader = line.GetGameObject().AddComponent<TextFader>();

    // The sides after the box: the name plates sit on its top edge.
    auto& left = Side(rect, "LeftSide", true, portraitSize);
    auto& right = Side(rect, "RightSide", false, portraitSize);

    auto& prompt = UiFactory::CreateText(rect, "TapPrompt", "\u25B6", 40, Vector2(60, 60));
    // The pivot is the lower right corner, so the offset places that corner: 1000 / 2 - 30 = 470
    // from the centre, 30 inside the box's right edge.
    prompt.GetRectTransform()->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(1, 0),
                                   Vector2(kBoxWidth / 2 - 30, kBoxBottom + 20), Vector2(60, 60));
    prompt.SetColor(Color(0.75F, 0.45F, 0.2F, 1));
    prompt.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    prompt.SetRaycastTarget(false);

    auto& choices = UiFactory::CreateRect(rect, "Choices", Vector2(880, 600));
    // Starts at 60 + 380 + 40 = 480, which is 40 above the box.
    choices.Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0),
                Vector2(0, kBoxBottom + kBoxHeight + 40), Vector2(880, 600));
    auto& column = choices.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    column.SetSpacing(24);
    // Answers gather at the bottom, so a short list stays near the box. Four of them take 4 * 120
    // + 3 * 24 = 552 of the 600 in height.
    column.SetChildAlignment(Platform::Ui::TextAnchor::LowerCenter);
    column.SetChildControlWidth(true);
    // The column sets the widths but leaves the heights alone, so each answer keeps the 120 of its
    // template.
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    auto& option = UiFactory::CreateButton(choices, "OptionTemplate", "", Vector2(880, 120));
    // The root is inactive at this point, so the search has to include inactive objects, which is
    // what `true` asks for.
    if (auto* label = option.GetGameObject().GetComponentInChildren<Platform::Ui::Text>(true)) {
        label->SetFontSize(kLineFontSize);
        label->SetColor(kInkColor);
    }
    if (auto* face = option.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        face->SetColor(Color(1.0F, 0.88F, 0.62F, 1));
    }
    option.GetGameObject().SetActive(false);
    // Hidden until the view's ShowOptions wakes the container for a choice.
    choices.GetGameObject().SetActive(false);

    auto& runner = root->AddComponent<Platform::Dialogue::DialogueRunner>();
    auto& variables = root->AddComponent<Platform::Dialogue::InMemoryVariableStorage>();
    auto& view = root->AddComponent<ConversationUIPresenter>();
    view.Line = &line;
    view.ChoicesContainer = &choices.GetGameObject();
    view.tapPrompt = &prompt.GetGameObject();
    view.PrimaryBackgroundImage = &primary;
    view.BufferBackgroundImage = &buffer;
    view.LeftSide = &left;
    view.RightSide = &right;
    view.ConversationBackgroundCatalog = ConversationBackgroundCatalog::Load();
    view.optionsContainer = &choices;
    view.optionTemplate = &option;
    runner.dialogueView = &view;
    // The presenter below gets this same storage, which is how the player level it writes reaches
    // the running script.
    runner.variableStorage = &variables;

    auto& commands = root->AddComponent<DialogueCommandRunner>();
    commands.dialogueRunner = &runner;
    commands.ConversationUIPresenter = &view;
    commands.CharacterExpressionCatalog = CharacterExpressionCatalog::Load();

    auto& presenter = root->AddComponent<ConversationPresenter>();
    presenter.dialogueRunner = &runner;
    presenter.DefaultDialogueButton = &tapButton;
    presenter.TextFader = &fader;
    presenter.ConversationUIPresenter = &view;
    presenter.VariableStorage = &variables;
    if (auto program = Platform::Dialogue::Program::Load(ProgramPath)) {
        // Moved into a shared read-only program, because the presenter hands it to the runner at
        // each presentation.
        presenter.program = std::make_shared<const Platform::Dialogue::Program>(std::move(*program));
    }
    return presenter;
}

}  // namespace Tarnwick::Quillmoor::Conversation
