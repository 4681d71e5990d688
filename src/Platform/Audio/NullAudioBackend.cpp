/*
 * Simulates playback with timestamps: Start notes when a voice began and how long it lasts, and
 * Sounding compares that with the clock. A finished voice stays in the map until the next Start
 * sweeps it out, so IsPlaying has to check the time as well as the entry.
 */
#include "Platform/Audio/NullAudioBackend.h"

#include <unordered_map>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Engine/Time.h"

namespace Platform::Audio {

bool NullAudioBackend::Sounding(const Voice& voice, double now) {
    return voice.loop || now - voice.startedAt < voice.length;
}

VoiceId NullAudioBackend::Start(const VoiceStart& voice) {
    const double now = Engine::Time::UnscaledTime();
    std::erase_if(voices_, [now](const auto& entry) { return !Sounding(entry.second, now); });
    const VoiceId id = NextVoiceId();
    // A 2 s clip at pitch 2 lasts 1 s. Without a clip the length is 0 and looping is off, so the
    // voice gets an id but does not count as playing.
    const double length = voice.clip && voice.pitch > 0 ? voice.clip->Length() / voice.pitch : 0;
    voices_.emplace(id, Voice{now, length, voice.loop && voice.clip});
    starts_.push_back(RecordedStart{voice.name, voice.group, voice.pitch, voice.groupVolumeDb});
    if (starts_.size() > MaximumRecords) {
        starts_.pop_front();
    }
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() && Sounding(found->second, Engine::Time::UnscaledTime());
}

void NullAudioBackend::SetGroupGain(uint64_t /*groupId*/, float /*gain*/) {}

}  // namespace Platform::Audio
