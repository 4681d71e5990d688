#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Audio {

// A sound as mono samples in [-1, 1] at one sample rate. Immutable once made; shared between the sources
// that play it.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, std::vector<float> samples);

    [[nodiscard]] const std::string& Name() const { return name_; }
    // Samples per second.
    [[nodiscard]] int Frequency() const { return frequency_; }
    [[nodiscard]] int Samples() const { return static_cast<int>(samples_.size()); }
    // Seconds at pitch 1.
    [[nodiscard]] float Length() const;
    [[nodiscard]] const std::vector<float>& Data() const { return samples_; }
    // Unique in the process, so caches never mistake a new clip for a freed one at the same address.
    [[nodiscard]] uint64_t Id() const { return id_; }

private:
    std::string name_;
    int frequency_;
    std::vector<float> samples_;
    uint64_t id_;
};

}  // namespace Platform::Audio
