#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Board {

// A level-up made an area openable; Level is that area's AreaLevel, not a player level.
class IBoardAreaUnlockableAnalyticsEvent {
public:
    virtual ~IBoardAreaUnlockableAnalyticsEvent() = default;

    [[nodiscard]] virtual int32_t Level() const = 0;

protected:
    IBoardAreaUnlockableAnalyticsEvent() = default;
    IBoardAreaUnlockableAnalyticsEvent(const IBoardAreaUnlockableAnalyticsEvent&) = default;
    IBoardAreaUnlockableAnalyticsEvent& operator=(const IBoardAreaUnlockableAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
