#pragma once

#include "Quillmoor/Audio/AudioFunction.h"

namespace Tarnwick::Quillmoor::Audio {

// Pitch climbing the scale with the weight: each unit is about one semitone (the twelfth root of 2).
class AudioProgressivePitch final : public AudioFunction {
public:
    static constexpr double Semitone = 1.05946;

    [[nodiscard]] double Evaluate(double x) const;
};

}  // namespace Tarnwick::Quillmoor::Audio
