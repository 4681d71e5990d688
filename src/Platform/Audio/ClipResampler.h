#pragma once

#include <vector>

namespace Platform::Audio {

class AudioClip;

class ClipResampler {
public:
    ClipResampler() = delete;

    // The clip's samples at `outputRate`, played `pitch` times as fast (higher and shorter above 1), by
    // linear interpolation. The last sample is held at the end, so a loop joins without a step.
    [[nodiscard]] static std::vector<float> Resample(const AudioClip& clip, float pitch, int outputRate);
};

}  // namespace Platform::Audio
