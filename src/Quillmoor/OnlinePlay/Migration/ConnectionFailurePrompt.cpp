/*
 * Opens the connection-failure screen through the injected controller and suspends until the
 * screen's handle completes.
 */
#include "Quillmoor/OnlinePlay/Migration/ConnectionFailurePrompt.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

ConnectionFailurePrompt::ConnectionFailurePrompt(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController)
    : uiRootController_(std::move(uiRootController)) {
    // Show dereferences the controller unchecked, so a missing one is refused at construction
    // rather than at the first connection failure.
    if (!uiRootController_) {
        throw std::invalid_argument("ConnectionFailurePrompt needs the screen controller");
    }
}

Platform::Async::Task<> ConnectionFailurePrompt::Show(Platform::Async::CancellationToken ct) {
    // The handle is held until the screen is gone: its completion lives in it.
    const auto handle = General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, std::move(ct));
    // The task ends with the screen and carries no result; whether to try again is up to the
    // caller.
    co_await handle->OnComplete();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
