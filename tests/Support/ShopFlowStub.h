/*
 * Answers each shop call at once with a fixed result, so code that awaits the shop runs on without
 * any screen. The only state is the purchase context and the closed event, both public for a test
 * to set or raise.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/Shop/IShopFlowController.h"

namespace Tarnwick::Quillmoor::Testing {

// A shop flow that shows nothing: no shop, nothing bought, no refill. Test fakes override what they watch.
class ShopFlowStub : public Shop::IShopFlowController {
public:
    Platform::Async::Task<> ShowShop(Tarnwick::Common::Option<std::string> /*targetSection*/,
                                     Shop::ShopNavigationSource /*source*/,
                                     Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<PlayerResources::OutOfResourcesResult> ShowOutOfResourcesFlow(
        MissingResources /*missing*/, bool /*onlySendShopFocusSignal*/,
        Platform::Async::CancellationToken /*ct*/) override {
        // The answer is the same whichever resource is missing, so a caller takes its path for a
        // player who still cannot pay.
        return Platform::Async::Task<PlayerResources::OutOfResourcesResult>::FromResult(
            PlayerResources::OutOfResourcesResult::StillNotEnoughCoins);
    }
    Platform::Async::Task<bool> ShowProductUI(std::shared_ptr<Shop::ShopDataVariables> /*unit*/,
                                              Platform::Async::CancellationToken /*ct*/) override {
        // False stands for no purchase; a fake that needs a sale overrides this.
        return Platform::Async::Task<bool>::FromResult(false);
    }
    Platform::Async::Task<> ShowShopPurchaseCollectPopup(std::shared_ptr<Shop::ShopDataVariables> /*unit*/,
                                                         Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] std::string GetPurchaseContext() const override { return context; }
    [[nodiscard]] bool IsShopOpen() const override { return false; }
    // Hands out the member itself, so subscribers hear it when a test raises shopClosed; nothing
    // in this class raises it.
    [[nodiscard]] Platform::Event<>& ShopClosed() override { return shopClosed; }

    // Returned by GetPurchaseContext() as it stands; empty until a test assigns it.
    std::string context;
    Platform::Event<> shopClosed;
};

}  // namespace Tarnwick::Quillmoor::Testing
