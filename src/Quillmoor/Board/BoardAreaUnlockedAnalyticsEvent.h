/*
 * Holds the area level given at construction and hands it back through Level(), behind the
 * analytics event interface for unlocked areas.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/Board/IBoardAreaUnlockedAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Board {

class BoardAreaUnlockedAnalyticsEvent final : public IBoardAreaUnlockedAnalyticsEvent {
public:
    explicit BoardAreaUnlockedAnalyticsEvent(int32_t level) : level_(level) {}

    [[nodiscard]] int32_t Level() const override { return level_; }

private:
    int32_t level_;
};

}  // namespace Tarnwick::Quillmoor::Board
