/*
 * Packs one board census into a read-only event: a webbed item count, a star level creator count,
 * and counts for five energy items and the energy chest. The constructor takes all the numbers at
 * once and the accessors return them as given, with no checks or totals. There are no setters, so
 * a new census needs a new event.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/Board/IBoardDataAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Board {

class BoardDataAnalyticsEvent final : public IBoardDataAnalyticsEvent {
public:
    // Eight neighbouring parameters share one type, so swapping two arguments still compiles and
    // reports the counts under the wrong names; keep to this order at the call.
    BoardDataAnalyticsEvent(int32_t webbedItemsCount, int32_t starLevelCreatorsCount,
                            int32_t energyItem1Count, int32_t energyItem2Count, int32_t energyItem3Count,
                            int32_t energyItem4Count, int32_t energyItem5Count, int32_t energyChestCount)
        : webbedItemsCount_(webbedItemsCount),
          starLevelCreatorsCount_(starLevelCreatorsCount),
          energyItem1Count_(energyItem1Count),
          energyItem2Count_(energyItem2Count),
          energyItem3Count_(energyItem3Count),
          energyItem4Count_(energyItem4Count),
          energyItem5Count_(energyItem5Count),
          energyChestCount_(energyChestCount) {}

    [[nodiscard]] int32_t WebbedItemsCount() const override { return webbedItemsCount_; }
    [[nodiscard]] int32_t StarLevelCreatorsCount() const override { return starLevelCreatorsCount_; }
    [[nodiscard]] int32_t EnergyItem1Count() const override { return energyItem1Count_; }
    [[nodiscard]] int32_t EnergyItem2Count() const override { return energyItem2Count_; }
    [[nodiscard]] int32_t EnergyItem3Count() const override { return energyItem3Count_; }
    [[nodiscard]] int32_t EnergyItem4Count() const override { return energyItem4Count_; }
    [[nodiscard]] int32_t EnergyItem5Count() const override { return energyItem5Count_; }
    [[nodiscard]] int32_t EnergyChestCount() const override { return energyChestCount_; }

private:
    // Members are initialised in this declaration order, which matches the constructor's list;
    // keep the two in step when adding a count.
    int32_t webbedItemsCount_;
    int32_t starLevelCreatorsCount_;
    int32_t energyItem1Count_;
    int32_t energyItem2Count_;
    int32_t energyItem3Count_;
    int32_t energyItem4Count_;
    int32_t energyItem5Count_;
    int32_t energyChestCount_;
};

}  // namespace Tarnwick::Quillmoor::Board
