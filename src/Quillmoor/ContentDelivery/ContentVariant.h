/*
 * Numbers the content variants from 0 to 10; zero is the baseline, so a value-initialised variant
 * is the baseline.
 */
#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::ContentDelivery {

enum class ContentVariant : int32_t {
    Baseline = 0,
    VariantA = 1,
    VariantB = 2,
    VariantC = 3,
    VariantD = 4,
    VariantE = 5,
    VariantF = 6,
    VariantG = 7,
    VariantH = 8,
    VariantI = 9,
    VariantJ = 10,
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
