/*
 * Steps through the clip at a fixed fractional stride and blends the two input samples around each
 * position.
 */
#include "Platform/Audio/ClipResampler.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "Platform/Audio/AudioClip.h"

namespace Platform::Audio {

std::vector<float> ClipResampler::Resample(const AudioClip& clip, float pitch, int outputRate) {
    // Written as a negation so that a NaN pitch is refused too.
    if (!(pitch > 0) || outputRate <= 0) {
        throw std::invalid_argument("ClipResampler: pitch and rate must be positive");
    }
    const std::vector<float>& input = clip.Data();
    if (input.empty()) {
        return {};
    }
    // Input samples advanced per output sample.
    const double step = static_cast<double>(pitch) * clip.Frequency() / outputRate;
    // A 22050 Hz clip at pitch 1 for a 44100 Hz device has step 0.5, so 100 samples become 200.
    // Rounding down keeps each position inside the input; a clip shorter than one step yields
    // nothing.
    const auto count = static_cast<std::size_t>(std::floor(static_cast<double>(input.size()) / step));
    std::vector<float> output;
    output.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double position = static_cast<double>(i) * step;
        const auto index = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(index);
        const float a = input[index];
        const float b = index + 1 < input.size() ? input[index + 1] : input[index];
        output.push_back(static_cast<float>(a + (b - a) * fraction));
    }
    return output;
}

}  // namespace Platform::Audio
