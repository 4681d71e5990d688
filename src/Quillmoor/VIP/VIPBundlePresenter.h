#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Quillmoor/Shop/UI/IShopUnitView.h"

namespace Tarnwick::Quillmoor::VIP {

// The shop page's view of the VIP pass. Stands in until the offers land: shows nothing and never sells.
class VIPBundlePresenter final : public Platform::Engine::Component, public Shop::IShopUnitView {
public:
    VIPBundlePresenter() = default;
    VIPBundlePresenter(const VIPBundlePresenter&) = default;

    void Setup(std::shared_ptr<Shop::ShopDataVariables> /*shopData*/) override {}
    [[nodiscard]] Platform::Async::Task<Shop::ShopUnitViewResult> WaitForPurchaseAttempt(
        Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::VIP
