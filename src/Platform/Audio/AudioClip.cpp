/*
 * Takes over a clip's samples, numbers it from a process-wide counter and refuses a sample rate
 * that Length could not divide by.
 */
#include "Platform/Audio/AudioClip.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace Platform::Audio {

namespace {
std::atomic<uint64_t> nextClipId{1};
}

AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : name_(std::move(name)), frequency_(frequency), samples_(std::move(samples)), id_(nextClipId++) {
    if (frequency_ <= 0) {
        throw std::invalid_argument("AudioClip: the sample rate must be positive");
    }
}

float AudioClip::Length() const {
    // 11025 samples at 22050 Hz give 0.5 s.
    return static_cast<float>(static_cast<double>(samples_.size()) / frequency_);
}

}  // namespace Platform::Audio
