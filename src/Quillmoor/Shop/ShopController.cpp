#include "Quillmoor/Shop/ShopController.h"

namespace Tarnwick::Quillmoor::Shop {

Platform::Async::Task<> ShopController::Initialize(Platform::Async::CancellationToken /*ct*/) {
    co_return;
}

}  // namespace Tarnwick::Quillmoor::Shop
