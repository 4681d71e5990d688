/*
 * Holds one rectangular area of the boards as plain numbers: where it starts, its size, its own
 * level and the level needed to unlock it. A row gets its values from the constructor or through
 * the JSON contract, and callers read them through IAreaDataConfig.
 */
#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Board/IAreaDataConfig.h"

namespace Tarnwick::Quillmoor::Board {

class AreaDataConfig final : public IAreaDataConfig {
public:
    AreaDataConfig() = default;
    AreaDataConfig(int32_t startX, int32_t startY, int32_t width, int32_t height, int32_t areaLevel,
                   int32_t unlockLevel)
        : startX_(startX),
          startY_(startY),
          width_(width),
          height_(height),
          areaLevel_(areaLevel),
          unlockLevel_(unlockLevel) {}

    [[nodiscard]] int32_t StartX() const override { return startX_; }
    [[nodiscard]] int32_t StartY() const override { return startY_; }
    [[nodiscard]] int32_t Width() const override { return width_; }
    [[nodiscard]] int32_t Height() const override { return height_; }
    [[nodiscard]] int32_t AreaLevel() const override { return areaLevel_; }
    [[nodiscard]] int32_t UnlockLevel() const override { return unlockLevel_; }

    static const Platform::Json::ClassContract<AreaDataConfig>& JsonContract();

private:
    int32_t startX_ = 0;
    int32_t startY_ = 0;
    // Zero by default, so a row built without arguments covers no cells.
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t areaLevel_ = 0;
    int32_t unlockLevel_ = 0;
};

}  // namespace Tarnwick::Quillmoor::Board
