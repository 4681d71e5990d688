#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Audio/IAudioBackend.h"

namespace Platform::Audio {

// The sound card through SDL2_mixer, open while the object lives (one at a time in the process). A voice
// plays a copy of its clip resampled to the device rate at the voice's pitch; copies are cached per clip
// and pitch (the least recently used go first, never one that is playing). A looping voice repeats its
// copy sample-exactly. Group volumes reach playing voices at once.
class SdlAudioBackend final : public IAudioBackend {
public:
    static constexpr int Channels = 32;
    static constexpr std::size_t CachedCopies = 96;

    // Null with the reason when SDL's audio or the device cannot be opened, or another is open.
    static std::shared_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Start(const VoiceStart& voice) override;
    void Stop(VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void SetGroupGain(uint64_t groupId, float gain) override;
    [[nodiscard]] std::string Kind() const override { return "sdl"; }

    // The device's sample rate and speaker count.
    [[nodiscard]] int DeviceFrequency() const;
    [[nodiscard]] int DeviceChannels() const;
    [[nodiscard]] std::size_t CachedCopyCount() const;

private:
    struct State;
    explicit SdlAudioBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace Platform::Audio
