#include "Quillmoor/UI/Core/PopupsController.h"

namespace Tarnwick::UI {

Platform::Async::Task<> PopupsController::InstantiateAllAsync(Platform::Async::CancellationToken /*ct*/) {
    co_return;
}

}  // namespace Tarnwick::UI
