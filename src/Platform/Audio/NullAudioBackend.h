#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "Platform/Audio/IAudioBackend.h"

namespace Platform::Audio {

// Plays into nothing: a voice counts as playing for its clip's length at its pitch on the unscaled frame
// clock (a looping one until stopped), and every start is recorded, so headless runs can be checked.
class NullAudioBackend final : public IAudioBackend {
public:
    struct RecordedStart {
        std::string name;
        std::string group;
        float pitch = 1;
        float groupVolumeDb = 0;
    };
    // The oldest records go beyond this, so a long headless run keeps a bounded log.
    static constexpr std::size_t MaximumRecords = 4096;

    VoiceId Start(const VoiceStart& voice) override;
    void Stop(VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void SetGroupGain(uint64_t groupId, float gain) override;
    [[nodiscard]] std::string Kind() const override { return "null"; }

    // Every start, oldest first.
    [[nodiscard]] const std::deque<RecordedStart>& Starts() const { return starts_; }
    void ClearStarts() { starts_.clear(); }

private:
    struct Voice {
        double startedAt = 0;
        double length = 0;
        bool loop = false;
    };
    [[nodiscard]] static bool Sounding(const Voice& voice, double now);

    std::unordered_map<VoiceId, Voice> voices_;
    std::deque<RecordedStart> starts_;
};

}  // namespace Platform::Audio
