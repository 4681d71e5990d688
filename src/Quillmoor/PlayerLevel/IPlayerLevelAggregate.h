#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::PlayerLevel {

// The saved level and the experience towards the next one; 0 without a general sub-save.
class IPlayerLevelAggregate {
public:
    virtual ~IPlayerLevelAggregate() = default;
    [[nodiscard]] virtual int32_t PlayerLevel() const = 0;
    [[nodiscard]] virtual int32_t PlayerExperience() const = 0;

protected:
    IPlayerLevelAggregate() = default;
    IPlayerLevelAggregate(const IPlayerLevelAggregate&) = default;
    IPlayerLevelAggregate& operator=(const IPlayerLevelAggregate&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
