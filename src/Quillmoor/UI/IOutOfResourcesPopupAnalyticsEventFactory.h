#pragma once

#include <cstdint>
#include <memory>

#include "Quillmoor/UI/OutOfEnergyPopupAdStatus.h"
#include "Quillmoor/UI/OutOfResourcesAnalyticsEventType.h"

namespace Tarnwick::Quillmoor::UI {

class IOutOfResourcesPopupAnalyticsEvent;

// Builds the events of the out-of-energy popup and the coins-for-gems offer.
class IOutOfResourcesPopupAnalyticsEventFactory {
public:
    using Event = std::shared_ptr<const IOutOfResourcesPopupAnalyticsEvent>;

    virtual ~IOutOfResourcesPopupAnalyticsEventFactory() = default;

    // The energy unit's id, price and amount are read now, so successive events follow its rising price.
    [[nodiscard]] virtual Event CreateOutOfEnergyAnalyticsEvent(OutOfResourcesAnalyticsEventType type,
                                                                OutOfEnergyPopupAdStatus adStatus) const = 0;
    [[nodiscard]] virtual Event CreateOutOfCoinsAnalyticsEvent(OutOfResourcesAnalyticsEventType type,
                                                               int32_t gemCost, int32_t coinsToReceive,
                                                               bool hasEnoughGems) const = 0;

protected:
    IOutOfResourcesPopupAnalyticsEventFactory() = default;
    IOutOfResourcesPopupAnalyticsEventFactory(const IOutOfResourcesPopupAnalyticsEventFactory&) = default;
    IOutOfResourcesPopupAnalyticsEventFactory& operator=(const IOutOfResourcesPopupAnalyticsEventFactory&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::UI
