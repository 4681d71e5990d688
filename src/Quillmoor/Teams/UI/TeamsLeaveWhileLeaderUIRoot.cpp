/*
 * Shows the notice and keeps it up until it is dismissed. Show creates the handle and gives it to
 * the UI controller; Idle then waits for the OK button or the background, and the back button
 * feeds the same wait by raising OK's click.
 */
#include "Quillmoor/Teams/UI/TeamsLeaveWhileLeaderUIRoot.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Teams {

std::shared_ptr<TeamsLeaveWhileLeaderUIHandle> TeamsLeaveWhileLeaderUIRoot::Show(
    Tarnwick::UI::IUIRootController& uiRootController, Platform::Async::CancellationToken ct) {
    return uiRootController.ShowUI<TeamsLeaveWhileLeaderUIRoot>(
        std::make_shared<TeamsLeaveWhileLeaderUIHandle>(), std::move(ct), {}, true);
}

Platform::Async::Task<> TeamsLeaveWhileLeaderUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* ok = OkButton.Get();
    // Checked before any wait starts, so a template without the button fails with a clear message.
    if (ok == nullptr) {
        throw std::logic_error("TeamsLeaveWhileLeaderUIRoot needs its OkButton");
    }
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    co_await Platform::Async::WhenAny(ok->OnClickAsync(idle.Token()), OnBackgroundClickAsync(idle.Token()));
    // Stops the wait that lost.
    idle.Cancel();
    // A cancelled screen ends as cancelled, not as if the player had dismissed it.
    ct.ThrowIfCancellationRequested();
}

void TeamsLeaveWhileLeaderUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* ok = OkButton.Get()) {
        ok->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
