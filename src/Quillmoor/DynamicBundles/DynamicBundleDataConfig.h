#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// A configured dynamic offer: its reward list and the coins and gems it adds.
struct DynamicBundleDataConfig {
    PlayerResources::Rewards::PlayerRewardDefinition::Rewards Resources;
    int32_t Coins = 0;
    int32_t Gems = 0;

    static const Platform::Json::ClassContract<DynamicBundleDataConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
