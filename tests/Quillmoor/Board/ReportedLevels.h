#pragma once

#include <cstdint>
#include <vector>

#include "Quillmoor/Board/IBoardAreaUnlockableAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardAreaUnlockedAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardDataAnalyticsEvent.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Board::Tests {

// The levels reported as T (unlockable or unlocked areas), in order.
template <class T>
[[nodiscard]] std::vector<int32_t> ReportedLevels(const Quillmoor::Testing::RecordingAnalytics& analytics) {
    std::vector<int32_t> levels;
    for (const auto& event : analytics.EventsOf<T>()) {
        levels.push_back(event->Level());
    }
    return levels;
}

}  // namespace Tarnwick::Quillmoor::Board::Tests
