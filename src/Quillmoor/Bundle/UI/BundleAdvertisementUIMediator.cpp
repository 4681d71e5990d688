/*
 * Answers the bundle views' questions about price and item definitions by asking the shop and the
 * item settings. The price depends on two facts: whether the shop has a unit for the bundle, and
 * whether the store has fetched its products. Missing services lead to none or null instead of a
 * failure.
 */
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIMediator.h"

#include <utility>

#include "Quillmoor/Bundle/IBundleDataConfig.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

namespace Tarnwick::Quillmoor::Bundle {

// In each initializer the name outside the parentheses is the member and the one inside is the
// parameter, which is empty after the move. Code added to the body must use this-> for the two
// members that share a parameter's name.
BundleAdvertisementUIMediator::BundleAdvertisementUIMediator(
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<Shop::ShopAggregate> shopAggregate, std::shared_ptr<IAP::IAPController> store,
    std::shared_ptr<UI::SpriteCatalog> resourceCatalog, Platform::Di::Lazy<UI::IInfoManager> mainScreen)
    : itemSettingsAggregate(std::move(itemSettingsAggregate)),
      shopAggregate(std::move(shopAggregate)),
      store_(std::move(store)),
      resourceCatalog_(std::move(resourceCatalog)),
      mainScreen_(std::move(mainScreen)) {}

Tarnwick::Common::Option<std::string> BundleAdvertisementUIMediator::GetBundleLocalizedCost(
    const IBundleDataConfig& bundleConfig) const {
    if (!shopAggregate) {
        return {};
    }
    // Without a store this is false, so a missing unit is treated as not fetched yet.
    const bool retrieved = store_ && store_->AreProductsRetrieved();
    const auto unit = shopAggregate->GetShopUnitDataByBundleId(bundleConfig.GetId());
    // A missing unit is final only once the products are there: then the cost is none. Before that
    // the shop's fallback text is shown. A unit that is found gets its localized cost in either
    // case.
    if (!unit) {
        if (retrieved) {
            return {};
        }
        return shopAggregate->GetFallbackCostText();
    }
    return shopAggregate->GetLocalizedCost(*unit);
}

std::shared_ptr<const Gameplay::Data::ItemData> BundleAdvertisementUIMediator::GetItemConfig(
    std::string_view itemIdentifier) const {
    if (!itemSettingsAggregate) {
        return nullptr;
    }
    // An unknown item becomes null, the same answer as without item settings, so callers need just
    // one check.
    return itemSettingsAggregate->GetItemSettings(itemIdentifier).GetOrElse(nullptr);
}

}  // namespace Tarnwick::Quillmoor::Bundle
