/*
 * Builds an on-screen keyboard from ordinary UI widgets on its own canvas and ties it to the
 * keyboard object it serves. Typing flows from the field's change event into the keyboard's text,
 * while Return, Done and Cancel close it with a status. The overlay can go through Hide or be
 * destroyed from elsewhere; whether keyboard_ is still set tells OnDestroy which of the two
 * happened.
 */
#include "Platform/Ui/TouchScreenKeyboardOverlay.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"

namespace Platform::Ui {
namespace {

using Engine::TouchScreenKeyboard;
using Engine::TouchScreenKeyboardStatus;
using Engine::Vector2;

constexpr float PanelHeight = 420;

// Does nothing once the keyboard object is gone, so a late click or submit has no effect.
void CloseWith(const std::weak_ptr<TouchScreenKeyboard>& keyboard, TouchScreenKeyboardStatus status) {
    if (const auto open = keyboard.lock()) {
        open->Close(status);
    }
}

}  // namespace

void TouchScreenKeyboardOverlay::Install() {
    TouchScreenKeyboard::SetBackend(std::make_shared<Backend>());
}

void TouchScreenKeyboardOverlay::Backend::Show(const std::shared_ptr<TouchScreenKeyboard>& keyboard) {
    overlay_ = &Build(keyboard);
}

void TouchScreenKeyboardOverlay::Backend::Hide(const std::shared_ptr<TouchScreenKeyboard>& keyboard) {
    TouchScreenKeyboardOverlay* overlay = overlay_.Get();
    // Acts only for the keyboard this overlay serves, so a late Hide for an earlier one leaves a
    // newer overlay up.
    if (overlay != nullptr && overlay->keyboard_.lock() == keyboard) {
        // Must come before Destroy: OnDestroy closes whatever keyboard is still held here as
        // Canceled.
        overlay->keyboard_.reset();
        Engine::Object::Destroy(&overlay->GetGameObject());
        overlay_ = nullptr;
    }
}

TouchScreenKeyboardOverlay& TouchScreenKeyboardOverlay::Build(
    const std::shared_ptr<TouchScreenKeyboard>& keyboard) {
    auto& canvas = UiFactory::CreateCanvas(std::string(Name), SortingOrder);
    Engine::GameObject& root = canvas.GetGameObject();
    Engine::Object::DontDestroyOnLoad(&root);
    auto& rootRect = *root.GetComponent<RectTransform>();
    // The dim takes every tap meant for the screens below while the keyboard is up.
    auto& shade = UiFactory::CreateImage(rootRect, "Shade", Vector2(1080, 1920), Color(0, 0, 0, 0.45F));
    shade.GetRectTransform()->Stretch();

    auto& panel =
        UiFactory::CreateImage(rootRect, "Panel", Vector2(1080, PanelHeight), Color(0.16F, 0.17F, 0.2F, 1));
    RectTransform& panelRect = *panel.GetRectTransform();
    // The anchors span the parent's bottom edge. Across, a size delta of 0 means exactly the
    // parent's width; vertically the anchors coincide, so the delta is the height itself, 420.
    panelRect.SetAnchors(Vector2(0, 0), Vector2(1, 0));
    panelRect.SetPivot(Vector2(0.5F, 0));
    panelRect.SetSizeDelta(Vector2(0, PanelHeight));
    panelRect.SetAnchoredPosition(Vector2(0, 0));

    auto& field = UiFactory::CreateInputField(panelRect, "InputField", "", Vector2(980, 120));
    field.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, 100));
    // Set silently and before the listener below is added, so the starting text is not sent back
    // as an edit.
    field.SetTextWithoutNotify(keyboard->Text());
    auto& cancel = UiFactory::CreateButton(panelRect, "CancelButton", "Cancel", Vector2(440, 130));
    cancel.GetRectTransform()->SetAnchoredPosition(Vector2(-250, -90));
    auto& done = UiFactory::CreateButton(panelRect, "DoneButton", "Done", Vector2(440, 130));
    done.GetRectTransform()->SetAnchoredPosition(Vector2(250, -90));

    auto& overlay = root.AddComponent<TouchScreenKeyboardOverlay>();
    overlay.keyboard_ = keyboard;
    overlay.field_ = &field;
    // The listeners capture a weak pointer; a shared one would let the widgets keep the keyboard
    // alive.
    const std::weak_ptr<TouchScreenKeyboard> weak = keyboard;
    field.OnValueChanged().AddListener([weak](const std::string& text) {
        if (const auto open = weak.lock()) {
            open->SetText(text);
        }
    });
    field.OnSubmitEvent().AddListener(
        [weak](const std::string&) { CloseWith(weak, TouchScreenKeyboardStatus::Done); });
    done.OnClick().AddListener([weak] { CloseWith(weak, TouchScreenKeyboardStatus::Done); });
    cancel.OnClick().AddListener([weak] { CloseWith(weak, TouchScreenKeyboardStatus::Canceled); });
    field.ActivateInputField();
    return overlay;
}

// The exchange empties keyboard_ before Close runs, so a Hide for the same keyboard arriving
// during Close finds no match and does not destroy the overlay again. After a normal Hide the
// pointer is already empty and nothing is closed here.
void TouchScreenKeyboardOverlay::OnDestroy() {
    // Something else took the overlay away: the keyboard must not stay open with nothing to close it.
    CloseWith(std::exchange(keyboard_, {}), TouchScreenKeyboardStatus::Canceled);
}

}  // namespace Platform::Ui
