// The templates of the data menu, the reset warning, the reset confirmation and the delete-account
// information: each a dimmed "Background" and a "Content" panel with a "Title", texts and its buttons.
#include <string>
#include <string_view>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Settings/UI/AccountManagementDeleteAccountUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementUIRoot.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

namespace Tarnwick::Quillmoor::Settings::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
using Tarnwick::UI::MessageScreenTemplate;

constexpr int UiLayer = 5;
const Color InkColor(0.2F, 0.16F, 0.12F, 1);
// Marks the steps towards a reset: the menu's reset button and OK on both questions.
const Color DangerColor(0.85F, 0.3F, 0.25F, 1);
// For the delete-account button, which leads to information rather than to a deletion.
const Color QuietColor(0.8F, 0.78F, 0.74F, 1);

// Turns a bare object into the root of one screen and returns the screen component, whose button
// fields the builder then fills.
template <class TRoot>
TRoot& MakeRoot(Platform::Engine::GameObject& root) {
    // Named after the screen, so its objects read "<TypeName>(Clone)/...".
    root.SetName(std::string(TRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    return root.AddComponent<TRoot>();
}

// Adds a localized text through the shared helper, then sets the colour and alignment common to
// these four screens. Unqualified `Text` means this function here, so the type has to be written
// as Platform::Ui::Text; the same goes for `Button`.
Platform::Ui::Text& Text(Platform::Engine::Transform& panel, std::string_view name, std::string_view term,
                         float fontSize, Vector2 size, float y) {
    auto& text = MessageScreenTemplate::AddText(panel, name, term, fontSize, size, y);
    text.SetColor(InkColor);
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    return text;
}

Platform::Ui::Button& Button(Platform::Engine::Transform& panel, std::string_view name, std::string_view term,
                             Vector2 at, const Color& color) {
    // The helper takes only a height, so the full position is set afterwards to allow buttons side
    // by side. At x -200 and 200 they are 400 apart, and a width of 380 leaves a gap of 20.
    auto& button = MessageScreenTemplate::AddButton(panel, name, term, at.y);
    button.GetRectTransform()->SetAnchoredPosition(at);
    button.GetRectTransform()->SetSizeDelta(Vector2(380, 120));
    // Without an image the button is still returned and usable; it only misses its colour.
    if (auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(color);
    }
    return button;
}

// Makes the corner button with an icon sprite in place of a colour. The result has to be stored in
// the screen's CloseButton: each screen's idle phase needs it, and back presses it.
Platform::Ui::Button& Close(Platform::Engine::Transform& panel, Vector2 at) {
    auto& close = UiFactory::CreateButton(panel, "CloseButton", "", Vector2(110, 110));
    close.GetRectTransform()->SetAnchoredPosition(at);
    if (auto* image = close.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(Platform::Ui::Sprite::Create("Icons/Close"));
    }
    return close;
}

// Places the menu from the title at 400 down to "keep playing" at -400. The lowest two buttons are
// 150 apart and 120 high, which leaves 30 between them. CloseButton and ResetCancelButton are
// required, as Idle throws without them; Init merely skips the other two when they are unset.
void BuildDataMenu(Platform::Engine::GameObject& root) {
    auto& screen = MakeRoot<AccountManagementUIRoot>(root);
    auto& content = MessageScreenTemplate::BuildFrame(root, screen, Vector2(900, 1000));
    Text(content, "Title", "AccountManagement/Title", 60, Vector2(640, 100), 400);
    screen.CloseButton = &Close(content, Vector2(370, 420));
    Text(content, "ResetText", "AccountManagement/ResetText", 40, Vector2(800, 200), 200);
    screen.ResetButton =
        &Button(content, "ResetButton", "AccountManagement/Reset", Vector2(0, 40), DangerColor);
    Text(content, "DeleteAccountText", "AccountManagement/DeleteAccountText", 40, Vector2(800, 140), -120);
    screen.DeleteAccountButton = &Button(content, "DeleteAccountButton", "AccountManagement/DeleteAccount",
                                         Vector2(0, -250), QuietColor);
    screen.ResetCancelButton = &Button(content, "ResetCancelButton", "AccountManagement/KeepPlaying",
                                       Vector2(0, -400), Color(0.45F, 0.75F, 0.4F, 1));
}

void BuildWarning(Platform::Engine::GameObject& root) {
    auto& screen = MakeRoot<AccountManagementResetSaveWarningUIRoot>(root);
    auto& content = MessageScreenTemplate::BuildFrame(root, screen, Vector2(900, 820));
    Text(content, "Title", "AccountManagement/Warning/Title", 60, Vector2(640, 100), 310);
    screen.CloseButton = &Close(content, Vector2(370, 330));
    Text(content, "Message", "AccountManagement/Warning/Message", 42, Vector2(800, 340), 60);
    // Cancel has the same green as "keep playing" in the menu, so the way back looks alike on both
    // screens.
    screen.CancelButton =
        &Button(content, "CancelButton", "Common/Cancel", Vector2(-200, -290), Color(0.45F, 0.75F, 0.4F, 1));
    screen.OkButton =
        &Button(content, "OkButton", "AccountManagement/Warning/Ok", Vector2(200, -290), DangerColor);
}

// Builds the typed question. All four fields have to be filled, the input field included, or
// IdleWithResult throws. The compared word is a constant that does not follow the language, so the
// localized message and hint must name that exact word.
void BuildConfirmation(Platform::Engine::GameObject& root) {
    auto& screen = MakeRoot<AccountManagementResetSaveConfirmationUIRoot>(root);
    auto& content = MessageScreenTemplate::BuildFrame(root, screen, Vector2(900, 880));
    Text(content, "Title", "AccountManagement/Confirmation/Title", 60, Vector2(640, 100), 340);
    screen.CloseButton = &Close(content, Vector2(370, 360));
    Text(content, "Message", "AccountManagement/Confirmation/Message", 42, Vector2(800, 200), 150);
    auto& field = UiFactory::CreateInputField(content, "InputField", "", Vector2(600, 110));
    field.GetRectTransform()->SetAnchoredPosition(Vector2(0, -40));
    // The limit must not drop below the six characters of ConfirmationWord, or OK could never be
    // enabled. Twenty leaves room for a mistyped entry.
    field.SetCharacterLimit(20);
    // The cast gives null when there is no placeholder or when it is not a text; the hint then
    // gets no localized term.
    if (auto* hint = dynamic_cast<Platform::Ui::Text*>(field.Placeholder())) {
        Platform::Localization::Localize::AttachTo(*hint, "AccountManagement/Confirmation/Placeholder");
    }
    if (auto* image = field.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(0.93F, 0.89F, 0.8F, 1));
    }
    if (auto* text = field.TextComponent()) {
        text->SetColor(InkColor);
    }
    screen.InputField = &field;
    screen.CancelButton =
        &Button(content, "CancelButton", "Common/Cancel", Vector2(-200, -300), Color(0.45F, 0.75F, 0.4F, 1));
    screen.OkButton =
        &Button(content, "OkButton", "AccountManagement/Confirmation/Ok", Vector2(200, -300), DangerColor);
}

// Has no cancel button, since there is nothing to refuse: OK stands alone at x 0 and ends the
// screen just as close does.
void BuildDeleteAccount(Platform::Engine::GameObject& root) {
    auto& screen = MakeRoot<AccountManagementDeleteAccountUIRoot>(root);
    auto& content = MessageScreenTemplate::BuildFrame(root, screen, Vector2(900, 820));
    Text(content, "Title", "AccountManagement/DeleteAccount/Title", 60, Vector2(640, 100), 310);
    screen.CloseButton = &Close(content, Vector2(370, 330));
    Text(content, "Message", "AccountManagement/DeleteAccount/Message", 40, Vector2(800, 380), 50);
    screen.OkButton =
        &Button(content, "OkButton", "Common/OK", Vector2(0, -290), Color(0.45F, 0.75F, 0.4F, 1));
}

// Derives the address from the type name, so "AccountManagementUIRoot" becomes
// "UIRoots/AccountManagementUIRoot.prefab". An address already in the catalog keeps its entry,
// which makes repeated calls harmless and lets a template registered earlier take precedence over
// the one built here.
void Register(std::string_view typeName, Platform::Engine::Resources::TemplateBuilder build) {
    const std::string address = "UIRoots/" + std::string(typeName) + ".prefab";
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, build);
    }
}

}  // namespace

// The RegisterTemplate definitions have to stand in this file, because Register and the builders
// are in its unnamed namespace and cannot be named from another one. Each passes its builder as a
// function pointer, paired with its own class's TypeName.
void AccountManagementUIRoot::RegisterTemplate() {
    Register(TypeName, &BuildDataMenu);
}

void AccountManagementResetSaveWarningUIRoot::RegisterTemplate() {
    Register(TypeName, &BuildWarning);
}

void AccountManagementResetSaveConfirmationUIRoot::RegisterTemplate() {
    Register(TypeName, &BuildConfirmation);
}

void AccountManagementDeleteAccountUIRoot::RegisterTemplate() {
    Register(TypeName, &BuildDeleteAccount);
}

}  // namespace Tarnwick::Quillmoor::Settings::UI
