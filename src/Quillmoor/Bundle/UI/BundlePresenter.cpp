#include "Quillmoor/Bundle/UI/BundlePresenter.h"

#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"

namespace Tarnwick::Quillmoor::Bundle {

Platform::Async::Task<Shop::ShopUnitViewResult> BundlePresenter::WaitForPurchaseAttempt(
    Platform::Async::CancellationToken ct) {
    co_await Platform::Async::WaitUntilCanceled(ct);
    throw Platform::Async::OperationCanceledException();
}

}  // namespace Tarnwick::Quillmoor::Bundle
