/*
 * Answers set-up with an already completed task and ignores the cancellation token.
 */
#include "Quillmoor/Social/GetSocialController.h"

namespace Tarnwick::Quillmoor::Social {

Platform::Async::Task<> GetSocialController::SetupAsync(Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Social
