#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Board {

// The census of the boards and the backpack, sent at start and on every return from the background.
class IBoardDataAnalyticsEvent {
public:
    virtual ~IBoardDataAnalyticsEvent() = default;

    [[nodiscard]] virtual int32_t WebbedItemsCount() const = 0;
    [[nodiscard]] virtual int32_t StarLevelCreatorsCount() const = 0;
    [[nodiscard]] virtual int32_t EnergyItem1Count() const = 0;
    [[nodiscard]] virtual int32_t EnergyItem2Count() const = 0;
    [[nodiscard]] virtual int32_t EnergyItem3Count() const = 0;
    [[nodiscard]] virtual int32_t EnergyItem4Count() const = 0;
    [[nodiscard]] virtual int32_t EnergyItem5Count() const = 0;
    [[nodiscard]] virtual int32_t EnergyChestCount() const = 0;

protected:
    IBoardDataAnalyticsEvent() = default;
    IBoardDataAnalyticsEvent(const IBoardDataAnalyticsEvent&) = default;
    IBoardDataAnalyticsEvent& operator=(const IBoardDataAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
