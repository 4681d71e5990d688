/*
 * Carries one area level, set at construction and read back unchanged through Level(), behind the
 * analytics event interface for unlockable areas.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/Board/IBoardAreaUnlockableAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Board {

class BoardAreaUnlockableAnalyticsEvent final : public IBoardAreaUnlockableAnalyticsEvent {
public:
    explicit BoardAreaUnlockableAnalyticsEvent(int32_t level) : level_(level) {}

    [[nodiscard]] int32_t Level() const override { return level_; }

private:
    int32_t level_;
};

}  // namespace Tarnwick::Quillmoor::Board
