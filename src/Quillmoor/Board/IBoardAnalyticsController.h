#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Board {

// The board's analytics reports about areas.
class IBoardAnalyticsController {
public:
    virtual ~IBoardAnalyticsController() = default;

    // A level-up made the area with this level openable.
    virtual void SendBoardAreaUnlockable(int32_t areaLevel) = 0;
    virtual void SendBoardAreaUnlocked(int32_t areaLevel) = 0;

protected:
    IBoardAnalyticsController() = default;
    IBoardAnalyticsController(const IBoardAnalyticsController&) = default;
    IBoardAnalyticsController& operator=(const IBoardAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
