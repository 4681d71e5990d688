#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Quillmoor/Shop/UI/IShopUnitView.h"

namespace Tarnwick::Quillmoor::Bundle {

// The shop page's view of a legacy bundle offer. Stands in until the offers land: shows nothing and never
// sells.
class BundlePresenter final : public Platform::Engine::Component, public Shop::IShopUnitView {
public:
    BundlePresenter() = default;
    BundlePresenter(const BundlePresenter&) = default;

    void Setup(std::shared_ptr<Shop::ShopDataVariables> /*shopData*/) override {}
    [[nodiscard]] Platform::Async::Task<Shop::ShopUnitViewResult> WaitForPurchaseAttempt(
        Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Bundle
