#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/IAP/StoreProduct.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Bundle {
class IBundleControllerReadOnly;
}
namespace Tarnwick::Quillmoor::DynamicBundles {
class IDynamicBundleController;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
class ShopDataVariables;
}  // namespace Tarnwick::Quillmoor::Shop

namespace Tarnwick::Quillmoor::IAP {

// What the shop unit sold under a store product contains.
class IAPProductContentResolver {
public:
    using Inject =
        Platform::Di::Inject<Shop::ShopAggregate, Platform::Di::Optional<Bundle::IBundleControllerReadOnly>,
                             DynamicBundles::IDynamicBundleController>;

    // Without the legacy bundle offers every bundle unit takes its dynamic bundle's contents.
    IAPProductContentResolver(std::shared_ptr<Shop::ShopAggregate> shop,
                              std::shared_ptr<Bundle::IBundleControllerReadOnly> bundles,
                              std::shared_ptr<DynamicBundles::IDynamicBundleController> dynamicBundles);

    // The first unit, sections in order, whose productId is the product's id (exact); null when none.
    [[nodiscard]] std::shared_ptr<Shop::ShopDataVariables> GetShopUnit(const StoreProduct& product) const;
    // The rewards of that unit's definition; none when no unit sells the product.
    [[nodiscard]] Tarnwick::Common::Option<PlayerResources::Rewards::PlayerRewardDefinition::Rewards>
    GetRewards(const StoreProduct& product) const;

private:
    std::shared_ptr<Shop::ShopAggregate> shop_;
    std::shared_ptr<Bundle::IBundleControllerReadOnly> bundles_;
    std::shared_ptr<DynamicBundles::IDynamicBundleController> dynamicBundles_;
};

}  // namespace Tarnwick::Quillmoor::IAP
