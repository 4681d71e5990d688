/*
 * Runs the typed confirmation as one wait for the first of four clicks, with a detached listener
 * deciding when OK can be pressed. Init turns OK off before the player can type. The listener and
 * the click waits share one linked token, so ending the idle phase ends them all.
 */
#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"

namespace Tarnwick::Quillmoor::Settings::UI {

void AccountManagementResetSaveConfirmationUIRoot::Init() {
    if (Platform::Ui::Button* ok = OkButton.Get()) {
        // The listener reacts only to changes, so an untouched field would leave OK at its
        // template state.
        ok->SetInteractable(false);
    }
}

Platform::Async::Task<AccountManagementResetSaveConfirmationUIRoot::Result>
AccountManagementResetSaveConfirmationUIRoot::IdleWithResult(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* ok = OkButton.Get();
    Platform::Ui::Button* close = CloseButton.Get();
    Platform::Ui::Button* cancel = CancelButton.Get();
    if (ok == nullptr || close == nullptr || cancel == nullptr || !InputField) {
        throw std::logic_error(
            "AccountManagementResetSaveConfirmationUIRoot needs its OK, close and cancel buttons and its "
            "field");
    }
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    // Not awaited: it finishes only on cancellation, so waiting for it here would never reach the
    // buttons.
    Platform::Async::Forget(ListenToInputField(idle.Token()));
    const int ended = co_await Platform::Async::WhenAny(
        ok->OnClickAsync(idle.Token()), close->OnClickAsync(idle.Token()), cancel->OnClickAsync(idle.Token()),
        OnBackgroundClickAsync(idle.Token()));
    idle.Cancel();
    ThrowIfDestroyed(self);
    // The index follows the argument order: 0 is OK, 1 close, 2 cancel, 3 the background. Cancel
    // gives 2 == 0, so false.
    co_return Result(ended == 0);
}

Platform::Async::Task<> AccountManagementResetSaveConfirmationUIRoot::ListenToInputField(
    Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Ui::InputField> field = InputField;
    const Platform::Engine::ObjectRef<Platform::Ui::Button> ok = OkButton;
    // `changed` lives in the coroutine's frame, so the subscription object lasts through the wait
    // below.
    const Platform::Subscription changed = field->OnValueChanged().Subscribe([ok](const std::string& text) {
        if (ok) {
            // Runs on each change, so going from "DELETE" to "DELETES" turns OK off again.
            ok->SetInteractable(text == ConfirmationWord);
        }
    });
    // Ends when the screen leaves idle.
    co_await Platform::Async::WaitUntilCanceled(ct);
}

void AccountManagementResetSaveConfirmationUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Settings::UI
