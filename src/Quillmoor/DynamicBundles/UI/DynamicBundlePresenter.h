#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Quillmoor/Shop/UI/IShopUnitView.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

class IDynamicBundle;
class IDynamicBundleController;

// A dynamic bundle slot of the shop page. Stands in until the offers land: it shows itself for the bundle
// it is given and never sells anything.
class DynamicBundlePresenter final : public Platform::Engine::Component, public Shop::IShopUnitView {
public:
    DynamicBundlePresenter() = default;
    DynamicBundlePresenter(const DynamicBundlePresenter&) = default;

    void Setup(std::shared_ptr<const IDynamicBundle> bundle,
               std::shared_ptr<IDynamicBundleController> controller,
               std::shared_ptr<Time::ITimeController> clock,
               std::shared_ptr<Shop::ShopAggregate> shopAggregate,
               std::shared_ptr<UIBlock::IUIBlockController> uiBlockController);
    void Hide();

    // The unit handed to a slot changes nothing.
    void Setup(std::shared_ptr<Shop::ShopDataVariables> /*shopData*/) override {}
    [[nodiscard]] Platform::Async::Task<Shop::ShopUnitViewResult> WaitForPurchaseAttempt(
        Platform::Async::CancellationToken ct) override;

    [[nodiscard]] const std::shared_ptr<const IDynamicBundle>& Bundle() const { return bundle_; }

private:
    std::shared_ptr<const IDynamicBundle> bundle_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
