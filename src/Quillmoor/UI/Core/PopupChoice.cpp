/*
 * Races up to four waits for the player's answer and turns the index of the winner into a
 * PopupChoice.
 */
#include "Quillmoor/UI/Core/PopupChoice.h"

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/PointerClickTrigger.h"
#include "Quillmoor/UI/Core/PopupDeactivationTrigger.h"

namespace Tarnwick::Quillmoor::UI {

Platform::Async::Task<PopupChoice> AwaitPopupChoice(PopupChoiceSources sources) {
    Platform::Async::CancellationTokenSource waits;
    // Its source is completed by nobody, so a missing choice keeps its place in the race but
    // cannot win it.
    const auto never = Platform::Async::TaskCompletionSource<>().GetTask();
    const auto main = sources.main != nullptr ? sources.main->OnClickAsync(waits.Token()) : never;
    const auto close = sources.close != nullptr ? sources.close->OnClickAsync(waits.Token()) : never;
    const auto background =
        sources.background != nullptr
            ? sources.background->GetOrAddComponent<Platform::Ui::PointerClickTrigger>().OnPointerClickAsync(
                  waits.Token())
            : never;
    const auto hidden =
        sources.hiding != nullptr ? PopupDeactivationTrigger::NextDeactivation(*sources.hiding) : never;
    // The order must match the enumerators of PopupChoice, since the index is cast directly: a
    // background tap gives 2, Background.
    const auto first = Platform::Async::WhenAny(main, close, background, hidden);
    const int which = co_await first;
    // Ends the losing click waits; the hidden wait takes no token and stays until the popup's next
    // deactivation.
    waits.Cancel();
    co_return static_cast<PopupChoice>(which);
}

}  // namespace Tarnwick::Quillmoor::UI
