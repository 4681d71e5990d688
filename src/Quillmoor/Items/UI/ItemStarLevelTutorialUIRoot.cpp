/*
 * Keeps the star introduction open until one of its two buttons is clicked or the caller cancels.
 * The back button is turned into a click on OK, so it ends the same wait in Idle.
 */
#include "Quillmoor/Items/UI/ItemStarLevelTutorialUIRoot.h"

#include <stdexcept>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Ui/Button.h"

namespace Tarnwick::Quillmoor::Items::UI {

Platform::Async::Task<> ItemStarLevelTutorialUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* background = BackgroundButton.Get();
    Platform::Ui::Button* ok = OkButton.Get();
    if (background == nullptr || ok == nullptr) {
        throw std::logic_error("ItemStarLevelTutorialUIRoot needs its BackgroundButton and OkButton");
    }
    // Linked to the caller's token, so the caller can end both waits, while cancelling this source
    // leaves the caller's token alone.
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    co_await Platform::Async::WhenAny(background->OnClickAsync(idle.Token()), ok->OnClickAsync(idle.Token()));
    // Ends the wait on the button that was not clicked.
    idle.Cancel();
    // A cancelled wait must end as a cancellation, not as if the player had dismissed the screen.
    ct.ThrowIfCancellationRequested();
}

void ItemStarLevelTutorialUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* ok = OkButton.Get()) {
        ok->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::Items::UI
