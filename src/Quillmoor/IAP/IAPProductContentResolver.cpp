/*
 * Traces a store product back to the shop unit that sells it, and from that unit's definition to
 * the rewards it contains. The link is the store product id for the unit and then the unit's
 * shopDataName for its settings. Each call searches the shop again and keeps no result.
 */
#include "Quillmoor/IAP/IAPProductContentResolver.h"

#include <stdexcept>

#include "Quillmoor/Bundle/NoBundleOffers.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"

namespace Tarnwick::Quillmoor::IAP {

using Definition = PlayerResources::Rewards::PlayerRewardDefinition;

IAPProductContentResolver::IAPProductContentResolver(
    std::shared_ptr<Shop::ShopAggregate> shop, std::shared_ptr<Bundle::IBundleControllerReadOnly> bundles,
    std::shared_ptr<DynamicBundles::IDynamicBundleController> dynamicBundles)
    : shop_(std::move(shop)),
      bundles_(bundles ? std::move(bundles) : std::make_shared<Bundle::NoBundleOffers>()),
      dynamicBundles_(std::move(dynamicBundles)) {
    // Tests the members because the parameters have already been moved from. The bundle offers
    // need no test, as a null was replaced by NoBundleOffers.
    if (!shop_ || !dynamicBundles_) {
        throw std::invalid_argument("IAPProductContentResolver needs the shop and the dynamic bundles");
    }
}

std::shared_ptr<Shop::ShopDataVariables> IAPProductContentResolver::GetShopUnit(
    const StoreProduct& product) const {
    for (const auto& unit : shop_->GetAllShopUnits()) {
        // A unit without a productId never matches.
        if (unit->productId.Exists([&](const std::string& id) { return id == product.definition.id; })) {
            return unit;
        }
    }
    return nullptr;
}

Tarnwick::Common::Option<Definition::Rewards> IAPProductContentResolver::GetRewards(
    const StoreProduct& product) const {
    const auto unit = GetShopUnit(product);
    if (!unit) {
        return {};
    }
    // The two misses differ: no selling unit gives none, while a unit whose name has no settings
    // gives an empty set of rewards.
    return shop_->GetShopUnitSettings(unit->shopDataName)
        .Match(
            [&](const Shop::ShopData& definition) {
                return Definition::GetRewards(definition, *bundles_, *dynamicBundles_);
            },
            [] { return Definition::Rewards(); });
}

}  // namespace Tarnwick::Quillmoor::IAP
