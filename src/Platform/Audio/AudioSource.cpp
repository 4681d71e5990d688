/*
 * Turns a source's settings into a VoiceStart snapshot and keeps the returned voice id with a weak
 * reference to the backend that issued it. Stop and IsPlaying ask that backend, not the current
 * one, and take voice 0 or an expired backend as nothing playing. Because the snapshot is made in
 * Play, a setter called later takes effect at the next Play.
 */
#include "Platform/Audio/AudioSource.h"

#include <algorithm>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioMixerGroup.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Audio {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
}

void AudioSource::Play() {
    Stop();
    if (!clip_) {
        return;
    }
    VoiceStart start;
    start.clip = clip_;
    start.name = GetGameObject().Name();
    start.volume = volume_;
    start.loop = loop_;
    if (group_) {
        start.group = group_->Name();
        start.groupId = group_->Id();
        start.groupGain = group_->Gain();
        start.groupVolumeDb = group_->VolumeDb();
        if (const auto mixer = group_->audioMixer()) {
            start.pitch = mixer->Pitch();
        }
    }
    const auto backend = AudioSystem::Backend();
    playing_->backend = backend;
    // A failed start returns 0, which leaves the source as if it had never played.
    playing_->voice = backend->Start(start);
}

void AudioSource::Stop() {
    if (playing_->voice == 0) {
        return;
    }
    if (const auto backend = playing_->backend.lock()) {
        backend->Stop(playing_->voice);
    }
    *playing_ = Playing{};
}

bool AudioSource::IsPlaying() const {
    const auto backend = playing_->backend.lock();
    return playing_->voice != 0 && backend && backend->IsPlaying(playing_->voice);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Platform::Audio
