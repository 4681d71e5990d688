#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

// What a reward or a generator output grants. Saved and configured as its number.
class PlayerRewardDefinition {
public:
    enum class ResourceTypeEnum : int32_t {
        None = 0,
        Item = 1,
        Exp = 2,
        Energy = 3,
        Money = 4,
        Gem = 5,
        Res = 6
    };
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
