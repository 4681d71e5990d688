#include "Quillmoor/DynamicBundles/UI/DynamicBundlePresenter.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

void DynamicBundlePresenter::Setup(std::shared_ptr<const IDynamicBundle> bundle,
                                   std::shared_ptr<IDynamicBundleController> /*controller*/,
                                   std::shared_ptr<Time::ITimeController> /*clock*/,
                                   std::shared_ptr<Shop::ShopAggregate> /*shopAggregate*/,
                                   std::shared_ptr<UIBlock::IUIBlockController> /*uiBlockController*/) {
    bundle_ = std::move(bundle);
    GetGameObject().SetActive(true);
}

void DynamicBundlePresenter::Hide() {
    GetGameObject().SetActive(false);
}

Platform::Async::Task<Shop::ShopUnitViewResult> DynamicBundlePresenter::WaitForPurchaseAttempt(
    Platform::Async::CancellationToken ct) {
    co_await Platform::Async::WaitUntilCanceled(ct);
    throw Platform::Async::OperationCanceledException();
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
