/*
 * Keeps the delete-account information open until the player dismisses it, with the back button
 * acting through the close button.
 */
#include "Quillmoor/Settings/UI/AccountManagementDeleteAccountUIRoot.h"

#include <stdexcept>
#include <utility>

#include "Platform/Ui/Button.h"

namespace Tarnwick::Quillmoor::Settings::UI {

// Not a coroutine itself: an unset button throws at the call, before there is a task to await.
Platform::Async::Task<> AccountManagementDeleteAccountUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* ok = OkButton.Get();
    Platform::Ui::Button* close = CloseButton.Get();
    if (ok == nullptr || close == nullptr) {
        throw std::logic_error("AccountManagementDeleteAccountUIRoot needs its OK and close buttons");
    }
    return OnOkCloseOrBackgroundClickAsync(ok, close, std::move(ct));
}

void AccountManagementDeleteAccountUIRoot::HandleAndroidBackButtonPressed() {
    // Without a close button, back does nothing here, whereas Idle refuses to run.
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Settings::UI
