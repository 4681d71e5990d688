#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::Board {

// How often bubbles may appear and what an expired bubble becomes ("BubbleConfig").
class IBubbleConfig {
public:
    virtual ~IBubbleConfig() = default;

    [[nodiscard]] virtual int32_t CreatorSpawnsRequiredForBubbleSpawn() const = 0;
    [[nodiscard]] virtual int32_t MergeActionsRequiredForBubbleSpawn() const = 0;
    [[nodiscard]] virtual int32_t MinimumEmptyBoardSlotsForBubbleSpawn() const = 0;
    [[nodiscard]] virtual const std::string& BubbleDecayRewardItemId() const = 0;

protected:
    IBubbleConfig() = default;
    IBubbleConfig(const IBubbleConfig&) = default;
    IBubbleConfig& operator=(const IBubbleConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
