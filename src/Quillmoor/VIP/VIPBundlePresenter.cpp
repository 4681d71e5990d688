#include "Quillmoor/VIP/VIPBundlePresenter.h"

#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"

namespace Tarnwick::Quillmoor::VIP {

Platform::Async::Task<Shop::ShopUnitViewResult> VIPBundlePresenter::WaitForPurchaseAttempt(
    Platform::Async::CancellationToken ct) {
    co_await Platform::Async::WaitUntilCanceled(ct);
    throw Platform::Async::OperationCanceledException();
}

}  // namespace Tarnwick::Quillmoor::VIP
