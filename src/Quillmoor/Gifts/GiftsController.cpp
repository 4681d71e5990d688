#include "Quillmoor/Gifts/GiftsController.h"

namespace Tarnwick::Quillmoor::Gifts {

Platform::Async::Task<> GiftsController::ApplyGifts(Platform::Async::CancellationToken /*ct*/) {
    co_return;
}

}  // namespace Tarnwick::Quillmoor::Gifts
