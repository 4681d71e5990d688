#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Quillmoor::PlayerLevel {

// One row of the level table; absent lists read empty.
class IPlayerLevelConfig {
public:
    virtual ~IPlayerLevelConfig() = default;
    [[nodiscard]] virtual int32_t Level() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& RewardItems() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& TaskUnlocks() const = 0;
    // Experience needed to go from the previous level to this one.
    [[nodiscard]] virtual int32_t RequiredExperience() const = 0;

protected:
    IPlayerLevelConfig() = default;
    IPlayerLevelConfig(const IPlayerLevelConfig&) = default;
    IPlayerLevelConfig& operator=(const IPlayerLevelConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
