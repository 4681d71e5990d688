/*
 * Starts one cue's source, first setting the pitch for its weight on the mixer behind it. Awake
 * caches the source, and both Play overloads do nothing without one.
 */
#include "Quillmoor/Audio/AudioPlayer.h"

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioMixerGroup.h"
#include "Platform/Audio/AudioSource.h"
#include "Quillmoor/Audio/AudioProgressivePitch.h"

namespace Tarnwick::Quillmoor::Audio {

namespace {
// Must equal the name under which AudioTemplate::Build exposes the pitch.
constexpr const char* kPitchName = "Pitch";
}

void AudioPlayer::Awake() {
    *audioSource_ = GetComponent<Platform::Audio::AudioSource>();
}

Tarnwick::Common::Option<Platform::Audio::AudioSource*> AudioPlayer::AudioSource() const {
    return Tarnwick::Common::Option<Platform::Audio::AudioSource*>(*audioSource_);
}

void AudioPlayer::Play(double weight) {
    if (*audioSource_ == nullptr) {
        return;
    }
    Play(AudioProgressivePitch(), weight);
}

void AudioPlayer::Play(const AudioFunction& audioFunction, double weight) {
    Platform::Audio::AudioSource* source = *audioSource_;
    if (source == nullptr) {
        return;
    }
    // Null for any other kind of function: the mixer then keeps the pitch it has.
    const auto* pitch = dynamic_cast<const AudioProgressivePitch*>(&audioFunction);
    if (const auto& group = source->OutputAudioMixerGroup(); group && pitch != nullptr) {
        if (const auto mixer = group->audioMixer()) {
            // Set before the start, so the cue begins at its pitch. The value belongs to the
            // mixer, not to this source, and stays after the cue ends.
            mixer->SetFloat(kPitchName, static_cast<float>(pitch->Evaluate(weight)));
        }
    }
    source->Play();
}

}  // namespace Tarnwick::Quillmoor::Audio
