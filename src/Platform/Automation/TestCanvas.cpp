/*
 * Builds a fixed interface in code: titles, a board of 9 rows by 7 columns with item sprites, and
 * a button, toggle, slider and input field that each update a label. Everything hangs below one
 * canvas, which is returned to the caller. Titles, board and widgets are positioned from the
 * canvas's top centre, so their y offsets are negative. The listeners outlive the function, so
 * they hold their labels through ObjectRef and test the reference on every event.
 */
#include "Platform/Automation/TestCanvas.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UiFactory.h"

namespace Platform::Automation {

using Engine::Vector2;
using Ui::Color;
using Ui::UiFactory;

namespace {

// Indexed by board row in Build, so it needs at least as many entries as the board has rows, nine.
constexpr const char* kChains[] = {"Flower",  "Tree", "Wood",  "Stone", "Apple",
                                   "Cupcake", "Tea",  "Tools", "energy"};

Ui::Image& Panel(Engine::Transform& parent, const std::string& name, Vector2 size, const Color& color) {
    auto& image =
        UiFactory::CreateImage(parent, name, size, color,
                               Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96), {32, 32, 32, 32}));
    // Slicing stretches the middle and keeps the corners' shape, so one 96 x 96 sprite serves both
    // the 136 x 120 cells and the 1040 x 1180 frame.
    image.SetType(Ui::Image::Type::Sliced);
    return image;
}

// Both anchors go to the middle of the parent's top edge, so (0, -140) puts the graphic's pivot
// 140 units below that edge.
void Place(Ui::Graphic& graphic, Vector2 anchoredFromTop) {
    auto* rect = graphic.GetRectTransform();
    rect->SetAnchors(Vector2(0.5F, 1), Vector2(0.5F, 1));
    rect->SetAnchoredPosition(anchoredFromTop);
}

}  // namespace

Ui::Canvas& TestCanvas::Build() {
    auto& canvas = UiFactory::CreateCanvas("Canvas");
    auto& root = *canvas.GetRectTransform();

    auto& background =
        UiFactory::CreateImage(root, "Background", Vector2(1080, 1920), Color(0.99F, 0.95F, 0.87F, 1));
    background.GetRectTransform()->Stretch();
    // Purely decorative, so it is kept out of raycasts; it fills the canvas and would otherwise be
    // a target wherever no widget lies.
    background.SetRaycastTarget(false);

    auto& title = UiFactory::CreateText(root, "Title", "Quillmoor", 96, Vector2(1000, 130));
    title.SetFontStyle(Ui::FontStyle::Bold);
    title.SetAlignment(Ui::TextAnchor::MiddleCenter);
    title.SetColor(Color(0.36F, 0.22F, 0.45F, 1));
    Place(title, Vector2(0, -140));
    auto& subtitle = UiFactory::CreateText(
        root, "Subtitle", "UI test canvas <color=#C2185B>(no game yet)</color>", 40, Vector2(1000, 60));
    subtitle.SetAlignment(Ui::TextAnchor::MiddleCenter);
    Place(subtitle, Vector2(0, -230));

    auto& boardFrame = Panel(root, "BoardFrame", Vector2(1040, 1180), Color(0.55F, 0.42F, 0.3F, 1));
    boardFrame.SetRaycastTarget(false);
    Place(boardFrame, Vector2(0, -870));
    // A sibling of the frame, created after it and so drawn over it. Both share one position, and
    // the board is 30 units smaller each way, which leaves a 15 unit rim.
    auto& board = UiFactory::CreateRect(root, "Board", Vector2(1010, 1150));
    board.SetAnchors(Vector2(0.5F, 1), Vector2(0.5F, 1));
    board.SetAnchoredPosition(Vector2(0, -870));
    auto& grid = board.GetGameObject().AddComponent<Ui::GridLayoutGroup>();
    grid.SetConstraint(Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Seven columns take 7 x 136 + 6 x 6 = 988 of the board's 1010 width, and nine rows take 9 x
    // 120 + 8 x 6 = 1128 of its 1150 height. Changing the cell size, spacing or counts means
    // redoing this sum.
    grid.SetConstraintCount(7);
    grid.SetCellSize(Vector2(136, 120));
    grid.SetSpacing(Vector2(6, 6));
    grid.SetChildAlignment(Ui::TextAnchor::MiddleCenter);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 7; ++column) {
            const bool light = (row + column) % 2 == 0;
            auto& cell =
                Panel(board, "Cell_" + std::to_string(row) + "_" + std::to_string(column), Vector2(136, 120),
                      light ? Color(0.96F, 0.9F, 0.78F, 1) : Color(0.91F, 0.84F, 0.7F, 1));
            // The running cell number modulo 9; results 0 and 8 leave the cell empty. Row 0 gives
            // 0 to 6, so its first cell is empty. Row 1 gives 7, 8, 0, 1, 2, 3, 4, so it starts
            // with "Items/Tree_7" followed by two empty cells.
            const int level = (row * 7 + column) % 9;
            if (level >= 1 && level <= 7) {
                const std::string key = std::string("Items/") + kChains[row] + "_" + std::to_string(level);
                auto& item = UiFactory::CreateImage(cell.GetTransform(), "Item", Vector2(112, 112),
                                                    Color::White(), Ui::Sprite::Create(key));
                item.SetPreserveAspect(true);
                item.SetRaycastTarget(false);
            }
        }
    }

    auto& counter = UiFactory::CreateText(root, "Counter", "Taps: 0", 48, Vector2(360, 70));
    counter.SetAlignment(Ui::TextAnchor::MiddleLeft);
    Place(counter, Vector2(230, -1530));
    auto& tap = UiFactory::CreateButton(root, "TapButton", "Tap me", Vector2(400, 120));
    Place(*tap.TargetGraphic(), Vector2(-230, -1530));
    Engine::ObjectRef<Ui::Text> counterText(&counter);
    // Shared with the listener, which is called after Build has returned; a captured reference to
    // a local int would dangle by then.
    auto taps = std::make_shared<int>(0);
    tap.OnClick().AddListener([counterText, taps] {
        if (auto* text = counterText.Get()) {
            // Incremented before it is printed, so the first tap shows 1. With the label gone, the
            // count stays as it is.
            text->SetText("Taps: " + std::to_string(++*taps));
        }
    });

    auto& toggle = UiFactory::CreateToggle(root, "SoundToggle", Vector2(80, 80));
    Place(*toggle.TargetGraphic(), Vector2(-440, -1650));
    auto& soundLabel = UiFactory::CreateText(root, "SoundLabel", "Sound off", 40, Vector2(300, 60));
    soundLabel.SetAlignment(Ui::TextAnchor::MiddleLeft);
    Place(soundLabel, Vector2(-230, -1650));
    Engine::ObjectRef<Ui::Text> soundText(&soundLabel);
    toggle.OnValueChanged().AddListener([soundText](bool on) {
        if (auto* text = soundText.Get()) {
            text->SetText(on ? "Sound on" : "Sound off");
        }
    });

    auto& volume = UiFactory::CreateSlider(root, "Volume", Vector2(300, 36));
    // Whole steps mean the cast to int in the listener below drops no fraction.
    volume.SetWholeNumbers(true);
    volume.SetMaxValue(10);
    // Set after the maximum, so that 5 is in range. No notification is sent, so the label's
    // starting text "Volume 5" has to be kept in step with this value by hand.
    volume.SetValueWithoutNotify(5);
    // The same anchors as in Place, set directly because here it is the slider's own rect that is
    // moved, not a graphic's.
    volume.GetRectTransform()->SetAnchors(Vector2(0.5F, 1), Vector2(0.5F, 1));
    volume.GetRectTransform()->SetAnchoredPosition(Vector2(200, -1650));
    auto& volumeLabel = UiFactory::CreateText(root, "VolumeLabel", "Volume 5", 36, Vector2(200, 50));
    volumeLabel.SetAlignment(Ui::TextAnchor::MiddleRight);
    Place(volumeLabel, Vector2(380, -1600));
    Engine::ObjectRef<Ui::Text> volumeText(&volumeLabel);
    volume.OnValueChanged().AddListener([volumeText](float value) {
        if (auto* text = volumeText.Get()) {
            text->SetText("Volume " + std::to_string(static_cast<int>(value)));
        }
    });

    auto& name = UiFactory::CreateInputField(root, "Name", "Your name", Vector2(560, 96));
    name.SetCharacterLimit(16);
    Place(*name.TargetGraphic(), Vector2(-220, -1780));
    auto& greeting = UiFactory::CreateText(root, "Greeting", "", 40, Vector2(400, 70));
    greeting.SetAlignment(Ui::TextAnchor::MiddleLeft);
    Place(greeting, Vector2(300, -1780));
    Engine::ObjectRef<Ui::Text> greetingText(&greeting);
    // The greeting stays empty until the first submit, and a later submit replaces the text.
    name.OnSubmitEvent().AddListener([greetingText](const std::string& text) {
        if (auto* label = greetingText.Get()) {
            label->SetText("Hello, " + text);
        }
    });
    return canvas;
}

}  // namespace Platform::Automation
