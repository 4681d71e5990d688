/*
 * Asks the first reset question by racing four clicks and turning the winner's index into the
 * answer. A missing button throws before the wait begins, and the linked token lets the caller's
 * cancellation reach all four waits.
 */
#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningUIRoot.h"

#include <stdexcept>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Ui/Button.h"

namespace Tarnwick::Quillmoor::Settings::UI {

Platform::Async::Task<AccountManagementResetSaveWarningUIRoot::Result>
AccountManagementResetSaveWarningUIRoot::IdleWithResult(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* ok = OkButton.Get();
    Platform::Ui::Button* cancel = CancelButton.Get();
    Platform::Ui::Button* close = CloseButton.Get();
    if (ok == nullptr || cancel == nullptr || close == nullptr) {
        throw std::logic_error(
            "AccountManagementResetSaveWarningUIRoot needs its OK, cancel and close buttons");
    }
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    const int ended = co_await Platform::Async::WhenAny(
        ok->OnClickAsync(idle.Token()), cancel->OnClickAsync(idle.Token()), close->OnClickAsync(idle.Token()),
        OnBackgroundClickAsync(idle.Token()));
    // Ends the three waits that lost, so none stays pending on its button.
    idle.Cancel();
    ThrowIfDestroyed(self);
    // OK has to stay the first argument of WhenAny: only index 0 answers yes, and moving it would
    // turn another button into consent.
    co_return Result(ended == 0);
}

void AccountManagementResetSaveWarningUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Settings::UI
