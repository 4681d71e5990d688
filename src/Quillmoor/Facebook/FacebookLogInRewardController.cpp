/*
 * Completes the startup claim at once, without reading the token or touching any state.
 */
#include "Quillmoor/Facebook/FacebookLogInRewardController.h"

namespace Tarnwick::Quillmoor::Facebook {

Platform::Async::Task<> FacebookLogInRewardController::TryClaimRewardDuringStartup(
    Platform::Async::CancellationToken /*ct*/) {
    co_return;
}

}  // namespace Tarnwick::Quillmoor::Facebook
