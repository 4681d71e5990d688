/*
 * Builds the wait a script line sits on: a condition that holds once the operation completes, or
 * once a blocking screen appears where none was up before.
 */
#include "Quillmoor/Teams/TeamsScriptPlay.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Teams {

Platform::Async::Task<> PlayUntilDoneOrScreen(Platform::Async::Task<> operation,
                                              std::shared_ptr<const Tarnwick::UI::IUIRootController> screens,
                                              Platform::Async::CancellationToken token) {
    Platform::Async::Forget(operation);
    // Taken once as the reference: with a screen already blocking, only completion ends the wait.
    const bool screenBefore = screens->HasAnyBlockingUI();
    return Platform::Async::WaitUntil(
        [operation = std::move(operation), screens = std::move(screens), screenBefore] {
            return operation.IsCompleted() || (!screenBefore && screens->HasAnyBlockingUI());
        },
        std::move(token));
}

}  // namespace Tarnwick::Quillmoor::Teams
