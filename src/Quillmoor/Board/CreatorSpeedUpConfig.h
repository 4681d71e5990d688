#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Board {

// The gem price curve of skipping a wait ("CreatorSpeedUp" of "GlobalData"): one gem per started
// `LinearConstant` seconds, bounded by a logistic curve that rises to `MaxGemValue` + 1.
class CreatorSpeedUpConfig final {
public:
    int32_t MaxGemValue = 0;
    // Seconds at which the curve reaches half its height.
    int32_t HalfValue = 0;
    // Per second.
    double Steepness = 0;
    // Seconds bought per gem on the linear bound.
    int32_t LinearConstant = 0;

    static const Platform::Json::ClassContract<CreatorSpeedUpConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Board
