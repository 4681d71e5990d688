/*
 * Compile-time names under which game code asks for rewarded ads; the service compares them
 * character by character with AdUnitName in the placement table.
 */
#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Advertisement {

// The rewarded-ad placements, as the ad network knows them.
class AdPlacementsConstants {
public:
    // The value says "Fill" where the constant says "Refill"; the lookup uses the value.
    static constexpr std::string_view EnergyRefill = "rewardedVideoEnergyFill";
    static constexpr std::string_view ShipmentRefresh = "rewardedVideoShipmentRefresh";
    static constexpr std::string_view FlashSaleRefresh = "rewardedVideoFlashSaleRefresh";
    static constexpr std::string_view PopBubble = "rewardedVideoPopBubble";
    static constexpr std::string_view TeamsGiftingTimeSkip = "rewardedVideoTeamsGiftingTimeSkip";

    AdPlacementsConstants() = delete;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
