#pragma once

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Bundle {

// A configured bundle offer, as the reward lists read it.
class IBundleDataConfig {
public:
    virtual ~IBundleDataConfig() = default;

    [[nodiscard]] virtual const PlayerResources::Rewards::PlayerRewardDefinition::Rewards& Resources()
        const = 0;

protected:
    IBundleDataConfig() = default;
    IBundleDataConfig(const IBundleDataConfig&) = default;
    IBundleDataConfig& operator=(const IBundleDataConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Bundle
