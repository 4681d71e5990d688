/*
 * Builds one button per offered language, tracks which is marked and turns the way the screen is
 * closed into a result. Init fills the list from the handle, and each button reports its selection
 * to OnLanguageSelected, which only moves the mark. IdleWithResult then waits for the first
 * closing click and reads the marked code if that was confirm.
 */
#include "Quillmoor/Localization/UI/ChangeLanguageUIRoot.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::Localization {

void ChangeLanguageUIRoot::Init() {
    // Set before the buttons are built, because each compares its code with it for its first mark.
    currentSelectedLanguageCode_ = UIHandle()->CurrentLanguageCode();
    Platform::Ui::RectTransform* parent = LanguageSelectionButtonsParent.Get();
    const LanguageSelectionButtonPresenter* buttonTemplate = SelectionButtonTemplate.Get();
    if (parent == nullptr || buttonTemplate == nullptr) {
        throw std::logic_error("ChangeLanguageUIRoot needs its button parent and button template");
    }
    // Whatever the template left in the list goes first.
    while (parent->ChildCount() > 0) {
        // Destroyed immediately because the loop ends only when the child count falls. The button
        // template must not sit under this parent, or it would be gone before it is copied.
        Platform::Engine::Object::DestroyImmediate(&parent->GetChild(0)->GetGameObject());
    }
    selectionButtons_->clear();
    selections_->clear();
    for (const auto& [code, displayName] : UIHandle()->AvailableLanguages()) {
        auto* button = Platform::Engine::Object::Instantiate(*buttonTemplate, parent);
        button->GetGameObject().SetName("Language_" + code);
        // A copy takes over the template's active state, so a hidden template would otherwise give
        // hidden buttons.
        button->GetGameObject().SetActive(true);
        button->Initialize(code, displayName, code == currentSelectedLanguageCode_);
        selections_->push_back(button->Selected().Subscribe(
            [this](const std::string& selected) { OnLanguageSelected(selected); }));
        selectionButtons_->emplace_back(button);
    }
}

void ChangeLanguageUIRoot::OnLanguageSelected(const std::string& languageCode) {
    currentSelectedLanguageCode_ = languageCode;
    for (const auto& button : *selectionButtons_) {
        // A reference may outlive its button, so destroyed ones are passed over.
        if (button) {
            button->SetSelected(button->GetLanguageCode() == currentSelectedLanguageCode_);
        }
    }
}

Platform::Async::Task<ChangeLanguageUIRoot::Result> ChangeLanguageUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* confirm = ConfirmButton.Get();
    Platform::Ui::Button* close = CloseButton.Get();
    if (confirm == nullptr || close == nullptr) {
        throw std::logic_error("ChangeLanguageUIRoot needs its confirm and close buttons");
    }
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    const std::string openedWith = UIHandle()->CurrentLanguageCode();
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    // The index follows the argument order: 0 is confirm, 1 close, 2 background. Reordering these
    // calls would change which click counts as confirming.
    const int ended = co_await Platform::Async::WhenAny(confirm->OnClickAsync(idle.Token()),
                                                        close->OnClickAsync(idle.Token()),
                                                        OnBackgroundClickAsync(idle.Token()));
    // Ends the two waits that lost, so they do not linger on their buttons.
    idle.Cancel();
    // The screen may have been destroyed during the wait; this has to come before the next line
    // reads a member.
    ThrowIfDestroyed(self);
    co_return Result(ended == 0 ? currentSelectedLanguageCode_ : openedWith);
}

void ChangeLanguageUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        // Pressing the real button ends the wait in IdleWithResult as a click would, with the
        // opening language as the result.
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Localization
