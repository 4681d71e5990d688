/*
 * Answers the shop flow calls while there is no shop screen. Only the out-of-resources flow opens
 * a screen and waits for it; the other calls finish at once with a fixed answer, so a caller that
 * awaits them goes on without delay.
 */
#include "Quillmoor/Shop/Standins/ShopFlowController.h"

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Shop/UI/OutOfResourcesUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Shop::Standins {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

ShopFlowController::ShopFlowController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots)
    : uiRoots_(std::move(uiRoots)) {}

Task<> ShopFlowController::ShowShop(Tarnwick::Common::Option<std::string> /*targetSection*/,
                                    ShopNavigationSource /*source*/, CancellationToken /*ct*/) {
    TWDebug::LogWarning("The shop screen is not available yet");
    return Task<>::CompletedTask();
}

// A coroutine that takes its arguments by value, so they stay alive while the screen is open.
// Without a root controller it skips the screen and gives its answer straight away.
Task<PlayerResources::OutOfResourcesResult> ShopFlowController::ShowOutOfResourcesFlow(
    MissingResources missing, bool /*onlySendShopFocusSignal*/, CancellationToken ct) {
    if (uiRoots_) {
        // Registered before ShowUI, which is asked for this screen type on the next line.
        OutOfResourcesUIRoot::RegisterTemplate();
        const auto handle = uiRoots_->ShowUI<OutOfResourcesUIRoot>(
            std::make_shared<OutOfResourcesUIHandle>(std::move(missing)), ct, {}, true);
        auto answered = handle->OnCompleteWithResult();
        // Only the closing of the screen matters; whatever it answered, the result below is the
        // same.
        co_await answered;
    }
    // Nothing here refills coins yet.
    co_return PlayerResources::OutOfResourcesResult::StillNotEnoughCoins;
}

Task<bool> ShopFlowController::ShowProductUI(std::shared_ptr<ShopDataVariables> /*unit*/,
                                             CancellationToken /*ct*/) {
    // Always false, without looking at the unit.
    return Task<bool>::FromResult(false);
}

Task<> ShopFlowController::ShowShopPurchaseCollectPopup(std::shared_ptr<ShopDataVariables> /*unit*/,
                                                        CancellationToken /*ct*/) {
    return Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Shop::Standins
