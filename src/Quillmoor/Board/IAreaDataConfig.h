#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Board {

// One row of the "AreaData" table: a rectangle of cells under a cloud, its place in the unlock order and
// the player level it needs.
class IAreaDataConfig {
public:
    virtual ~IAreaDataConfig() = default;

    // Global column of the top-left cell (board = StartX / 7).
    [[nodiscard]] virtual int32_t StartX() const = 0;
    [[nodiscard]] virtual int32_t StartY() const = 0;
    [[nodiscard]] virtual int32_t Width() const = 0;
    [[nodiscard]] virtual int32_t Height() const = 0;
    // Open when at most the board save's AreasOpened.
    [[nodiscard]] virtual int32_t AreaLevel() const = 0;
    [[nodiscard]] virtual int32_t UnlockLevel() const = 0;

protected:
    IAreaDataConfig() = default;
    IAreaDataConfig(const IAreaDataConfig&) = default;
    IAreaDataConfig& operator=(const IAreaDataConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
