/*
 * Declares one report for each step in a bubble's life, so that callers pass just the item and
 * leave building the event to the implementation.
 */
#pragma once

#include "Quillmoor/Board/BubblePopType.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Board {

// The bubble events; each reads the bubble's reason from the item's record.
class IBubbleAnalyticsController {
public:
    virtual ~IBubbleAnalyticsController() = default;

    virtual void SendBubbleCreated(const Gameplay::Data::ItemData& itemData) = 0;
    virtual void SendBubbleExpired(const Gameplay::Data::ItemData& itemData) = 0;
    // Only a collected bubble carries a pop type, in line with IBubbleActionAnalyticsEvent, whose
    // Source is none for the other actions.
    virtual void SendBubbleCollected(const Gameplay::Data::ItemData& itemData,
                                     BubblePopType bubblePopType) = 0;

protected:
    IBubbleAnalyticsController() = default;
    IBubbleAnalyticsController(const IBubbleAnalyticsController&) = default;
    IBubbleAnalyticsController& operator=(const IBubbleAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
