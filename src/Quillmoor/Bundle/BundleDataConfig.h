#pragma once

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"

namespace Tarnwick::Quillmoor::Bundle {

// A row of the bundle table. Its other fields come with the offers.
class BundleDataConfig final : public IBundleDataConfig {
public:
    PlayerResources::Rewards::PlayerRewardDefinition::Rewards resources;

    [[nodiscard]] const PlayerResources::Rewards::PlayerRewardDefinition::Rewards& Resources()
        const override {
        return resources;
    }

    static const Platform::Json::ClassContract<BundleDataConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Bundle
