#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::Teams {

// Starts a team command for a script line and lets the script go on once the command has ended or has opened
// a screen the player must answer (the script taps it), so a line never waits on a question it has to answer.
Platform::Async::Task<> PlayUntilDoneOrScreen(Platform::Async::Task<> operation,
                                              std::shared_ptr<const Tarnwick::UI::IUIRootController> screens,
                                              Platform::Async::CancellationToken token);

}  // namespace Tarnwick::Quillmoor::Teams
