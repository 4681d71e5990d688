#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// One row of "DynamicBundleData": a limited-time offer the live-ops service may list by its identifier.
struct DynamicBundleDataConfig {
    // Matched exactly against the listed ids, the saved entries and the shop unit's bundle id.
    std::string Identifier;
    // Sorts the active offers, lowest first.
    int32_t Tier = 0;
    int32_t UnlockLevel = 0;
    // Carried for the views; no rule reads it.
    std::string SizeCategory;
    // Carried; an offer runs when the live-ops service lists it.
    bool IsEnabled = false;
    // Length of one offer.
    int32_t LiveTimeInSeconds = 0;
    // Granted only when above 0.
    int32_t Coins = 0;
    int32_t Gems = 0;
    // Further contents, in display and grant order.
    PlayerResources::Rewards::PlayerRewardDefinition::Rewards Resources;

    static const Platform::Json::ClassContract<DynamicBundleDataConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
