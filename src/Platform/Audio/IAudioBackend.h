#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::Audio {

class AudioClip;

// A playing clip, as the backend knows it; 0 is no voice. Unique in the process across backends.
using VoiceId = uint64_t;

// What a source hands the backend when it starts.
struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    // The source's object, which names the cue in the game's template.
    std::string name;
    // The output group; empty name and id 0 without one.
    std::string group;
    uint64_t groupId = 0;
    float volume = 1;  // the source's own factor
    float groupGain = 1;
    float groupVolumeDb = 0;
    float pitch = 1;
    bool loop = false;
};

// Where sources' sound goes: the sound card, or nowhere with a record. Main thread only; no call waits
// for the device.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // 0 when the voice could not start (it is then not playing).
    virtual VoiceId Start(const VoiceStart& voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
    // The group's new factor, for its voices playing now and those started later.
    virtual void SetGroupGain(uint64_t groupId, float gain) = 0;
    // For diagnostics: "null", "sdl".
    [[nodiscard]] virtual std::string Kind() const = 0;

protected:
    static VoiceId NextVoiceId();
};

}  // namespace Platform::Audio
