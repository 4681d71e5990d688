#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Shop/IShopFlowController.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::Shop::Standins {

// Stands in for the shop's screen flow until it is built: a shortfall shows the out-of-resources screen
// with the whole list and never refills anything; the shop and its other screens are not there yet.
class ShopFlowController final : public IShopFlowController {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Optional<Tarnwick::UI::IUIRootController>>;
    using Interfaces = Platform::Di::Interfaces<IShopFlowController>;

    explicit ShopFlowController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots);

    Platform::Async::Task<> ShowShop(Tarnwick::Common::Option<std::string> targetSection,
                                     ShopNavigationSource source,
                                     Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<PlayerResources::OutOfResourcesResult> ShowOutOfResourcesFlow(
        MissingResources missing, bool onlySendShopFocusSignal,
        Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<bool> ShowProductUI(std::shared_ptr<ShopDataVariables> unit,
                                              Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> ShowShopPurchaseCollectPopup(std::shared_ptr<ShopDataVariables> unit,
                                                         Platform::Async::CancellationToken ct) override;
    [[nodiscard]] std::string GetPurchaseContext() const override { return {}; }
    [[nodiscard]] bool IsShopOpen() const override { return false; }
    [[nodiscard]] Platform::Event<>& ShopClosed() override { return shopClosed_; }

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots_;
    Platform::Event<> shopClosed_;
};

}  // namespace Tarnwick::Quillmoor::Shop::Standins
