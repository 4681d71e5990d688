#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::Audio {

class AudioMixer;

// A bus of a mixer that sources play through ("Music", "SFX"); its volume is one of the mixer's
// exposed parameters.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer);

    [[nodiscard]] const std::string& Name() const { return name_; }
    // The mixer the group belongs to; null once the mixer is gone.
    [[nodiscard]] std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }
    // Unique in the process; the backends know a group's voices by it.
    [[nodiscard]] uint64_t Id() const { return id_; }

    [[nodiscard]] float VolumeDb() const { return volumeDb_; }
    // The factor the group's volume scales its sources' samples by.
    [[nodiscard]] float Gain() const;

private:
    friend class AudioMixer;
    void SetVolumeDb(float volumeDb);

    std::string name_;
    std::weak_ptr<AudioMixer> mixer_;
    uint64_t id_;
    float volumeDb_ = 0;
};

}  // namespace Platform::Audio
