/*
 * Declares static getters that give a usable bubble setting whether or not a configuration row is
 * present, sparing callers both the null test and the defaults.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Board {

class IBubbleConfig;

// The bubble settings with their defaults when there is no "BubbleConfig" row.
class BubbleConfigOptionExtensions {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const IBubbleConfig>>;

    // Deleted because the class has only static functions and no state to construct.
    BubbleConfigOptionExtensions() = delete;

    [[nodiscard]] static int32_t GetCreatorSpawnsRequiredForBubbleSpawn(const ConfigOption& config);
    [[nodiscard]] static int32_t GetMergeActionsRequiredForBubbleSpawn(const ConfigOption& config);
    [[nodiscard]] static int32_t GetMinimumEmptyBoardSlotsForBubbleSpawn(const ConfigOption& config);
    [[nodiscard]] static std::string GetBubbleDecayRewardItemId(const ConfigOption& config);
};

}  // namespace Tarnwick::Quillmoor::Board
