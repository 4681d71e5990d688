#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Teams {

// The "TeamsConfig" table of the game configuration. Not bound until teams land.
class ITeamsConfig {
public:
    virtual ~ITeamsConfig() = default;

    // The player level at which teams open.
    [[nodiscard]] virtual int32_t UnlockLevel() const = 0;

protected:
    ITeamsConfig() = default;
    ITeamsConfig(const ITeamsConfig&) = default;
    ITeamsConfig& operator=(const ITeamsConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
