/*
 * Waits for the next onClick_ invocation, passing on the caller's token and the destroy token.
 */
#include "Platform/Ui/PointerClickTrigger.h"

#include "Platform/Ui/UiAsync.h"

namespace Platform::Ui {

Async::Task<> PointerClickTrigger::OnPointerClickAsync(const Async::CancellationToken& token) {
    return UiAsync::NextInvocation(onClick_, token, GetCancellationTokenOnDestroy());
}

}  // namespace Platform::Ui
