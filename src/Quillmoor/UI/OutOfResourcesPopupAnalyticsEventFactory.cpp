/*
 * Builds the analytics events for the out-of-energy popup and the coins-for-gems offer. Both
 * creation methods turn the event type into an action and target through one shared helper, then
 * add the offer's details. The energy event reads its product from the shop at the moment of the
 * call, while the coins event depends only on its arguments and fixed constants.
 */
#include "Quillmoor/UI/OutOfResourcesPopupAnalyticsEventFactory.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Quillmoor/Advertisement/IOutOfEnergyAdvertisementController.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/UI/OutOfResourcesPopupAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Text = OutOfResourcesPopupAnalyticsEvent::Text;
using Factory = OutOfResourcesPopupAnalyticsEventFactory;

struct ActionAndTarget {
    Text action;
    Text target;
};

// Product and Ad both give the click action and differ only in target; Open and Close leave the
// target empty.
ActionAndTarget For(OutOfResourcesAnalyticsEventType type) {
    switch (type) {
        case OutOfResourcesAnalyticsEventType::Open:
            return {std::string(Factory::ACTION_OPEN), {}};
        case OutOfResourcesAnalyticsEventType::Close:
            return {std::string(Factory::ACTION_CLOSE), {}};
        case OutOfResourcesAnalyticsEventType::Product:
            return {std::string(Factory::ACTION_CLICK), std::string(Factory::TARGET_PRODUCT)};
        case OutOfResourcesAnalyticsEventType::Ad:
            return {std::string(Factory::ACTION_CLICK), std::string(Factory::TARGET_ADS)};
    }
    // Reached only by a value outside the four cases, which yields neither action nor target.
    return {};
}

}  // namespace

OutOfResourcesPopupAnalyticsEventFactory::OutOfResourcesPopupAnalyticsEventFactory(
    std::shared_ptr<Gameplay::Settings::GlobalGameConfig> globalGameConfig,
    std::shared_ptr<Shop::ShopAggregate> shopAggregate,
    std::shared_ptr<Advertisement::IOutOfEnergyAdvertisementController> advertisementController)
    : globalGameConfig_(std::move(globalGameConfig)),
      shopAggregate_(std::move(shopAggregate)),
      advertisementController_(std::move(advertisementController)) {
    // Tests the member because the parameter has already been moved from. The shop is the one
    // required dependency; the other two may be null and are checked where they are used.
    if (!shopAggregate_) {
        throw std::invalid_argument("The out-of-resources analytics need the shop");
    }
}

IOutOfResourcesPopupAnalyticsEventFactory::Event Factory::CreateOutOfEnergyAnalyticsEvent(
    OutOfResourcesAnalyticsEventType type, OutOfEnergyPopupAdStatus adStatus) const {
    const std::string productId = globalGameConfig_ ? globalGameConfig_->OutOfEnergyShopIdentifier : "";
    // The shop may know no unit for this id. The event is still created then, with an empty
    // currency, cost 0 and product amount 0.
    const auto unit = shopAggregate_->GetShopUnitData(productId);
    auto [action, target] = For(type);
    // The ad flag is true for the Available status alone, while the product flag is fixed to true.
    // The ad amount does not depend on the status, so it is filled in even when no ad is
    // available.
    return std::make_shared<const OutOfResourcesPopupAnalyticsEvent>(
        CATEGORY_OUT_OF_ENERGY, CONTEXT_OUT_OF_ENERGY, std::move(action), std::move(target),
        adStatus == OutOfEnergyPopupAdStatus::Available, true, productId,
        unit ? unit->CurrencyCode.GetOrElse(std::string()) : std::string(),
        unit ? shopAggregate_->GetCost(*unit) : 0.0F, unit ? unit->itemCount : 0,
        advertisementController_ ? advertisementController_->GetEnergyFillAmount() : 0);
}

IOutOfResourcesPopupAnalyticsEventFactory::Event Factory::CreateOutOfCoinsAnalyticsEvent(
    OutOfResourcesAnalyticsEventType type, int32_t gemCost, int32_t coinsToReceive,
    bool hasEnoughGems) const {
    auto [action, target] = For(type);
    // With gemCost 50, coinsToReceive 1000 and hasEnoughGems false, the event has cost 50.0,
    // product amount 1000 and product availability false. This offer has no ad, hence the fixed
    // false and 0.
    return std::make_shared<const OutOfResourcesPopupAnalyticsEvent>(
        CATEGORY_OUT_OF_COINS, CONTEXT_OUT_OF_COINS, std::move(action), std::move(target), false,
        hasEnoughGems, COINS_PRODUCT_ID, COINS_CURRENCY, static_cast<float>(gemCost), coinsToReceive, 0);
}

}  // namespace Tarnwick::Quillmoor::UI
