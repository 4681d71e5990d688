/*
 * Holds the settings that decide when a bubble may appear and which item its decay gives. Values
 * arrive through the JSON contract or the setters and are read through IBubbleConfig. The fields
 * start from the public defaults, so a freshly made object is already usable.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Board/IBubbleConfig.h"

namespace Tarnwick::Quillmoor::Board {

// The row of "BubbleConfig"; a member the row leaves out keeps its default.
class BubbleConfig final : public IBubbleConfig {
public:
    static constexpr const char* TableKey = "BubbleConfig";
    // These defaults also serve BubbleConfigOptionExtensions when no row exists, so changing one
    // alters both a missing row and a missing member.
    static constexpr int32_t DefaultCreatorSpawnsRequired = 10;
    static constexpr int32_t DefaultMergeActionsRequired = 10;
    static constexpr int32_t DefaultMinimumEmptyBoardSlots = 2;
    static constexpr const char* DefaultDecayRewardItemId = "gold1";

    [[nodiscard]] int32_t CreatorSpawnsRequiredForBubbleSpawn() const override { return creatorSpawns_; }
    // The setters store what they get without a range check, so a zero or negative requirement is
    // kept as it is.
    void SetCreatorSpawnsRequiredForBubbleSpawn(int32_t value) { creatorSpawns_ = value; }
    [[nodiscard]] int32_t MergeActionsRequiredForBubbleSpawn() const override { return mergeActions_; }
    void SetMergeActionsRequiredForBubbleSpawn(int32_t value) { mergeActions_ = value; }
    [[nodiscard]] int32_t MinimumEmptyBoardSlotsForBubbleSpawn() const override { return minimumEmpty_; }
    void SetMinimumEmptyBoardSlotsForBubbleSpawn(int32_t value) { minimumEmpty_ = value; }
    [[nodiscard]] const std::string& BubbleDecayRewardItemId() const override { return decayReward_; }
    void SetBubbleDecayRewardItemId(std::string value) { decayReward_ = std::move(value); }

    static const Platform::Json::ClassContract<BubbleConfig>& JsonContract();

private:
    int32_t creatorSpawns_ = DefaultCreatorSpawnsRequired;
    int32_t mergeActions_ = DefaultMergeActionsRequired;
    int32_t minimumEmpty_ = DefaultMinimumEmptyBoardSlots;
    std::string decayReward_ = DefaultDecayRewardItemId;
};

}  // namespace Tarnwick::Quillmoor::Board
