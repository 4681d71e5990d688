/*
 * Builds the save selector's object tree in code and runs the choice between the two saves.
 * RegisterTemplate lays out the two cards and the confirm button; Init then hooks up the clicks
 * and fills the cards from the handle's JSON. A tap on a card goes through Select, which records
 * the choice and enables confirming, and Close completes the task source that IdleWithResult waits
 * on. The recorded choice, userSelection, is what links these steps: the taps write it, the
 * highlight and the result read it.
 */
#include "Quillmoor/SaveSelector/SaveSelectorUIRoot.h"

#include <string>

#include "Common/Interfaces/SerializationException.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"

namespace Tarnwick::Quillmoor::SaveSelector {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

namespace {

// A button without a text among its children is left as it is.
void LocalizeLabel(Platform::Ui::Button& button, std::string_view term) {
    if (auto* label = button.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        Platform::Localization::Localize::AttachTo(*label, term);
    }
}

// Makes one card: a button that also carries the SaveSelectionButton, with its heading and five
// rows of caption and value. The x offset is the card's place in the panel; the returned reference
// lets the caller store the card on the screen.
SaveSelectionButton& BuildSelectionButton(Platform::Ui::RectTransform& panel, const std::string& name,
                                          std::string_view term, float x) {
    auto& button = UiFactory::CreateButton(panel, name, "");
    auto& rect = *button.GetRectTransform();
    rect.SetSizeDelta(Vector2(400, 560));
    rect.SetAnchoredPosition(Vector2(x, 0));
    auto& selection = button.GetGameObject().AddComponent<SaveSelectionButton>();
    selection.SelectedColor = Platform::Ui::Color(0.55F, 0.85F, 0.45F, 1);
    auto& caption = UiFactory::CreateText(rect, "Caption", std::string(term), 44, Vector2(380, 70));
    caption.GetRectTransform()->SetAnchoredPosition(Vector2(0, 230));
    Platform::Localization::Localize::AttachTo(caption, term);
    // Each value under a small caption that says what it is.
    const struct {
        const char* name;
        // A pointer to member, so the one loop below can both create each text and store it in the
        // matching field of the card.
        Platform::Engine::ObjectRef<Platform::Ui::Text> SaveSelectionButton::*field;
        std::string_view caption;
    } rows[] = {
        {"LevelText", &SaveSelectionButton::LevelText, SaveSelectorUIRoot::LevelCaptionTerm},
        {"TownNameText", &SaveSelectionButton::TownNameText, SaveSelectorUIRoot::TownNameCaptionTerm},
        {"HardCurrencyText", &SaveSelectionButton::HardCurrencyText, SaveSelectorUIRoot::GemsCaptionTerm},
        {"SoftCurrencyText", &SaveSelectionButton::SoftCurrencyText, SaveSelectorUIRoot::CoinsCaptionTerm},
        {"TimeStampText", &SaveSelectionButton::TimeStampText, SaveSelectorUIRoot::LastSavedCaptionTerm}};
    constexpr float firstRow = 160;
    constexpr float rowHeight = 90;
    // Captions step down from 160 by 90: 160, 70, -20, -110, -200. Each value sits 38 under its
    // caption, so the last is at -238 and, being 48 high, ends at -262, inside the card's lower
    // edge at -280. A sixth row would not fit without changing these numbers.
    float y = firstRow;
    for (const auto& row : rows) {
        auto& caption = UiFactory::CreateText(rect, std::string(row.name) + "Caption",
                                              std::string(row.caption), 26, Vector2(380, 34));
        caption.GetRectTransform()->SetAnchoredPosition(Vector2(0, y));
        caption.SetColor(Platform::Ui::Color(1, 1, 1, 0.8F));
        Platform::Localization::Localize::AttachTo(caption, row.caption);
        // Starts as the placeholder, so a card that was never set up reads the same as one with
        // nothing known.
        auto& text =
            UiFactory::CreateText(rect, row.name, SaveSelectionButton::UnknownValue, 36, Vector2(380, 48));
        text.GetRectTransform()->SetAnchoredPosition(Vector2(0, y - 38));
        text.SetFontStyle(Platform::Ui::FontStyle::Bold);
        // A long town name or time shrinks to stay on its line.
        text.SetHorizontalOverflow(Platform::Ui::HorizontalWrapMode::Overflow);
        text.SetResizeTextForBestFit(true);
        text.SetResizeTextMinSize(22);
        text.SetResizeTextMaxSize(36);
        // Without this assignment Setup would find the reference unset and skip the value without
        // an error.
        selection.*row.field = &text;
        y -= rowHeight;
    }
    return selection;
}

// Turns a failed parse into an exception that carries the parser's error text, so callers get a
// parsed save or do not go on.
std::shared_ptr<GameSave::PlayerSave> ReadSave(const std::string& json) {
    auto save = GameSave::SaveConverter::FromJson(json);
    if (!save) {
        throw Tarnwick::Interfaces::SerializationException("A save on the save selector could not be read: " +
                                                           save.Error().ToString());
    }
    return std::move(save).Value();
}

}  // namespace

void SaveSelectorUIRoot::RegisterTemplate() {
    // The callback only builds objects and stores references to them; the click listeners are
    // added in Init, which relies on LocalButton, RemoteButton and ConfirmButton being set here.
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
            rect.Stretch();
            auto& screen = root.AddComponent<SaveSelectorUIRoot>();

            auto& background = UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920),
                                                      Platform::Ui::Color(0, 0, 0, 0.6F));
            background.GetRectTransform()->Stretch();
            screen.SetBackground(&background.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

            auto& content = UiFactory::CreateImage(rect, "Content", Vector2(960, 1000),
                                                   Platform::Ui::Color(0.99F, 0.95F, 0.87F, 1));
            screen.SetContent(&content.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
            auto& panel = *content.GetRectTransform();
            auto& title =
                UiFactory::CreateText(panel, "Title", "Choose your progress", 60, Vector2(880, 100));
            title.GetRectTransform()->SetAnchoredPosition(Vector2(0, 420));
            Platform::Localization::Localize::AttachTo(title, TitleTerm);

            // The card centres are 440 apart and each card is 400 wide, which leaves a gap of 40
            // between them.
            screen.LocalButton = &BuildSelectionButton(panel, "LocalButton", LocalTerm, -220);
            screen.RemoteButton = &BuildSelectionButton(panel, "RemoteButton", RemoteTerm, 220);

            auto& confirm = UiFactory::CreateButton(panel, "ConfirmButton", "Confirm");
            confirm.GetRectTransform()->SetAnchoredPosition(Vector2(0, -410));
            LocalizeLabel(confirm, ConfirmTerm);
            screen.ConfirmButton = &confirm;
        });
}

void SaveSelectorUIRoot::Init() {
    // A new source comes before the listeners, so a result set earlier cannot end this showing at
    // once.
    selectionTcs = Platform::Async::TaskCompletionSource<SaveSelection>();
    if (LocalButton && LocalButton->Button() != nullptr) {
        LocalButton->Button()->OnClick().AddListener([this] { SelectLocal(); });
    }
    if (RemoteButton && RemoteButton->Button() != nullptr) {
        RemoteButton->Button()->OnClick().AddListener([this] { SelectRemote(); });
    }
    if (ConfirmButton) {
        ConfirmButton->OnClick().AddListener([this] { Close(); });
        // Confirming needs a tap on a card first; Select turns this back on.
        ConfirmButton->SetInteractable(false);
    }
    // Both saves are read before either card is filled, so if one cannot be read the exception
    // leaves both cards untouched.
    const auto localSave = ReadSave(UIHandle()->LocalSave());
    const auto remoteSave = ReadSave(UIHandle()->RemoteSave());
    if (LocalButton) {
        LocalButton->Setup(*localSave);
    }
    if (RemoteButton) {
        RemoteButton->Setup(*remoteSave);
    }
}

void SaveSelectorUIRoot::SelectLocal() {
    Select(SaveSelection::Local);
}

void SaveSelectorUIRoot::SelectRemote() {
    Select(SaveSelection::Remote);
}

void SaveSelectorUIRoot::Select(SaveSelection selection) {
    // Stored before UpdateButtonStates, which derives both highlights from this field. Tapping the
    // other card later simply replaces the choice, and nothing is final until Close.
    userSelection = selection;
    if (ConfirmButton) {
        ConfirmButton->SetInteractable(true);
    }
    UpdateButtonStates();
}

void SaveSelectorUIRoot::UpdateButtonStates() {
    if (LocalButton) {
        LocalButton->SetSelected(userSelection == SaveSelection::Local);
    }
    if (RemoteButton) {
        RemoteButton->SetSelected(userSelection == SaveSelection::Remote);
    }
}

// Reached from both the confirm button and the back button. The Try form makes a second call, or
// one after a cancellation, do nothing instead of failing.
void SaveSelectorUIRoot::Close() {
    (void)selectionTcs.TrySetResult(userSelection);
}

Platform::Async::Task<SaveSelectorUIRoot::Result> SaveSelectorUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    // The awaited value only signals that the wait is over; the result is built from userSelection
    // when the coroutine resumes.
    const Platform::Async::Task<SaveSelection> selection = selectionTcs.GetTask();
    if (ct.CanBeCanceled()) {
        // The screen framework cancels the showing; the wait must end with it.
        Platform::Async::TaskCompletionSource<SaveSelection> source = selectionTcs;
        // The callback holds its own copy of the source and not the screen, so it does not reach
        // through this when cancellation comes.
        auto registration = ct.Register([source]() mutable { (void)source.TrySetCanceled(); });
        (void)co_await selection;
        co_return Result(userSelection);
    }
    (void)co_await selection;
    co_return Result(userSelection);
}

}  // namespace Tarnwick::Quillmoor::SaveSelector
