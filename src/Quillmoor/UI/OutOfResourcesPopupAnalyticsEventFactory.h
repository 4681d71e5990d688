/*
 * Declares the factory that turns popup actions into analytics events, along with the text
 * constants those events carry. Its dependencies are held by shared pointer and only forward
 * declared, so including this header does not pull in the shop, configuration or advert headers.
 * The creation methods are const and return a finished event; sending it is left to the caller.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEventFactory.h"

namespace Tarnwick::Quillmoor::Gameplay::Settings {
class GlobalGameConfig;
}
namespace Tarnwick::Quillmoor::Advertisement {
class IOutOfEnergyAdvertisementController;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}

namespace Tarnwick::Quillmoor::UI {

class OutOfResourcesPopupAnalyticsEventFactory final : public IOutOfResourcesPopupAnalyticsEventFactory {
public:
    using Interfaces = Platform::Di::Interfaces<IOutOfResourcesPopupAnalyticsEventFactory>;
    // Without the global configuration the energy unit has no id; without the advert controller the
    // advert gives nothing.
    using Inject =
        Platform::Di::Inject<Platform::Di::Optional<Gameplay::Settings::GlobalGameConfig>,
                             Shop::ShopAggregate,
                             Platform::Di::Optional<Advertisement::IOutOfEnergyAdvertisementController>>;

    // These texts go into the events unchanged, so editing one changes the reported data as well
    // as the code.
    static constexpr const char* CATEGORY_OUT_OF_ENERGY = "Energy";
    static constexpr const char* CONTEXT_OUT_OF_ENERGY = "OutOfEnergyPopup";
    static constexpr const char* CATEGORY_OUT_OF_COINS = "Coins";
    static constexpr const char* CONTEXT_OUT_OF_COINS = "OutOfCoinsPopup";
    static constexpr const char* ACTION_OPEN = "open";
    static constexpr const char* ACTION_CLOSE = "close";
    // Shared by product and ad clicks, which only the target tells apart.
    static constexpr const char* ACTION_CLICK = "click";
    static constexpr const char* TARGET_PRODUCT = "Product";
    static constexpr const char* TARGET_ADS = "Ads";
    // What the coins-for-gems offer sells, and in which currency.
    static constexpr const char* COINS_PRODUCT_ID = "Coins";
    static constexpr const char* COINS_CURRENCY = "HC";

    // Throws std::invalid_argument when shopAggregate is null. The parameters stand in the same
    // order as the types listed in Inject.
    OutOfResourcesPopupAnalyticsEventFactory(
        std::shared_ptr<Gameplay::Settings::GlobalGameConfig> globalGameConfig,
        std::shared_ptr<Shop::ShopAggregate> shopAggregate,
        std::shared_ptr<Advertisement::IOutOfEnergyAdvertisementController> advertisementController);

    [[nodiscard]] Event CreateOutOfEnergyAnalyticsEvent(OutOfResourcesAnalyticsEventType type,
                                                        OutOfEnergyPopupAdStatus adStatus) const override;
    // gemCost becomes the event's product cost and coinsToReceive its product amount;
    // hasEnoughGems is reported as product availability.
    [[nodiscard]] Event CreateOutOfCoinsAnalyticsEvent(OutOfResourcesAnalyticsEventType type, int32_t gemCost,
                                                       int32_t coinsToReceive,
                                                       bool hasEnoughGems) const override;

private:
    // May be null, as may the advert controller below.
    std::shared_ptr<Gameplay::Settings::GlobalGameConfig> globalGameConfig_;
    std::shared_ptr<Shop::ShopAggregate> shopAggregate_;
    std::shared_ptr<Advertisement::IOutOfEnergyAdvertisementController> advertisementController_;
};

}  // namespace Tarnwick::Quillmoor::UI
