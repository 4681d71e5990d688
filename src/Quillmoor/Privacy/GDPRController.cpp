#include "Quillmoor/Privacy/GDPRController.h"

namespace Tarnwick::Quillmoor::Privacy {

Platform::Async::Task<> GDPRController::PromptUserToAcceptGDPR(Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Privacy
