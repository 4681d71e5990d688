/*
 * Reads each bubble setting from the row if there is one, and otherwise from the BubbleConfig
 * defaults.
 */
#include "Quillmoor/Board/BubbleConfigOptionExtensions.h"

#include "Quillmoor/Board/BubbleConfig.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

// Folds an empty option and an option holding a null pointer into one null result, so the getters
// need a single test.
std::shared_ptr<const IBubbleConfig> Row(const BubbleConfigOptionExtensions::ConfigOption& config) {
    return config.GetOrElse(nullptr);
}

}  // namespace

int32_t BubbleConfigOptionExtensions::GetCreatorSpawnsRequiredForBubbleSpawn(const ConfigOption& config) {
    const auto row = Row(config);
    // The default replaces only a missing row: a row that says 0 yields 0.
    return row ? row->CreatorSpawnsRequiredForBubbleSpawn() : BubbleConfig::DefaultCreatorSpawnsRequired;
}

int32_t BubbleConfigOptionExtensions::GetMergeActionsRequiredForBubbleSpawn(const ConfigOption& config) {
    const auto row = Row(config);
    return row ? row->MergeActionsRequiredForBubbleSpawn() : BubbleConfig::DefaultMergeActionsRequired;
}

int32_t BubbleConfigOptionExtensions::GetMinimumEmptyBoardSlotsForBubbleSpawn(const ConfigOption& config) {
    const auto row = Row(config);
    return row ? row->MinimumEmptyBoardSlotsForBubbleSpawn() : BubbleConfig::DefaultMinimumEmptyBoardSlots;
}

// Returns a copy, because the row is only held by a local pointer here and a reference into it
// could dangle.
std::string BubbleConfigOptionExtensions::GetBubbleDecayRewardItemId(const ConfigOption& config) {
    const auto row = Row(config);
    return row ? row->BubbleDecayRewardItemId() : std::string(BubbleConfig::DefaultDecayRewardItemId);
}

}  // namespace Tarnwick::Quillmoor::Board
