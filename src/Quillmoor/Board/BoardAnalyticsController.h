#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Board/IBoardAnalyticsController.h"

namespace Tarnwick::Quillmoor::Board {

// Keeps the area reports in order until the analytics events of the board are built.
class BoardAnalyticsController final : public IBoardAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IBoardAnalyticsController>;

    void SendBoardAreaUnlockable(int32_t areaLevel) override { unlockable_.push_back(areaLevel); }
    void SendBoardAreaUnlocked(int32_t areaLevel) override { unlocked_.push_back(areaLevel); }

    [[nodiscard]] const std::vector<int32_t>& UnlockableReports() const { return unlockable_; }
    [[nodiscard]] const std::vector<int32_t>& UnlockedReports() const { return unlocked_; }

private:
    std::vector<int32_t> unlockable_;
    std::vector<int32_t> unlocked_;
};

}  // namespace Tarnwick::Quillmoor::Board
