#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

// A mail attachment; the derived classes say what it grants.
class Reward {
public:
    virtual ~Reward() = default;
    int32_t Amount = 0;

protected:
    Reward() = default;
    explicit Reward(int32_t amount) : Amount(amount) {}
    Reward(const Reward&) = default;
    Reward& operator=(const Reward&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
