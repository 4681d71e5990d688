#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Board {

// An area was opened and saved; Level is that area's AreaLevel, not a player level.
class IBoardAreaUnlockedAnalyticsEvent {
public:
    virtual ~IBoardAreaUnlockedAnalyticsEvent() = default;

    [[nodiscard]] virtual int32_t Level() const = 0;

protected:
    IBoardAreaUnlockedAnalyticsEvent() = default;
    IBoardAreaUnlockedAnalyticsEvent(const IBoardAreaUnlockedAnalyticsEvent&) = default;
    IBoardAreaUnlockedAnalyticsEvent& operator=(const IBoardAreaUnlockedAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
