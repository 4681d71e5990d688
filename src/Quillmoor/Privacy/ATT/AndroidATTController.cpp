#include "Quillmoor/Privacy/ATT/AndroidATTController.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

Platform::Async::Task<> AndroidATTController::RunATTAuthorizationRequestFlow(
    Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
