/*
 * Plays a cue when a PlaySoundSignal arrives, and mutes effects and music through two mixer
 * parameters. Awake gathers the players, Setup subscribes to the signal and Initialize applies the
 * saved mutes. PlaySound and IsBackgroundMusicPlaying both search through FirstPlayer, so they
 * find nothing until Awake has run.
 */
#include "Quillmoor/Audio/AudioController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Audio/AudioPlayer.h"
#include "Quillmoor/Audio/SoundTypeNames.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"

namespace Tarnwick::Quillmoor::Audio {

using Gameplay::SoundDefinitions;

void AudioController::Awake() {
    *audioPlayers = GetGameObject().GetComponentsInChildren<AudioPlayer>(false);
    // Collects the names of all cues without a player first, so the log gets one warning and not
    // one per cue.
    std::string missing;
    for (int i = 0; i < SoundTypeNames::Count; ++i) {
        if (FirstPlayer(SoundTypeNames::At(i)) == nullptr) {
            missing +=
                (missing.empty() ? "" : ", ") + std::string(SoundTypeNames::Name(SoundTypeNames::At(i)));
        }
    }
    if (!missing.empty()) {
        TWDebug::LogWarning("The audio service has no player for " + missing + "; those cues stay silent");
    }
}

void AudioController::Setup(std::shared_ptr<Platform::Di::SignalBus> signalBus) {
    // Without a bus there is no subscription; direct calls to PlaySound still work.
    if (!signalBus) {
        return;
    }
    *soundSubscription_ = signalBus->Subscribe<Gameplay::Signals::PlaySoundSignal>(
        [this](const Gameplay::Signals::PlaySoundSignal& signal) {
            // The callback holds a raw this, so the subscription must end before the object does;
            // Dispose and OnDestroy both see to that.
            PlaySound(signal.SoundType, signal.Weight);
        });
}

AudioPlayer* AudioController::FirstPlayer(SoundDefinitions::SoundType type) const {
    // When two players share a cue, the first in the list wins and the other is not reached from
    // here.
    const auto found = std::find_if(audioPlayers->begin(), audioPlayers->end(),
                                    [type](const AudioPlayer* player) { return player->SoundType == type; });
    return found == audioPlayers->end() ? nullptr : *found;
}

void AudioController::PlaySound(SoundDefinitions::SoundType type, float weight) {
    if (AudioPlayer* player = FirstPlayer(type)) {
        player->Play(static_cast<double>(weight));
    }
}

void AudioController::SetVolume(const char* parameter, bool isMuted) {
    if (audioMixer) {
        // The former value is not kept: unmuting goes to normalVolume whatever was set before.
        audioMixer->SetFloat(parameter, isMuted ? muteVolume : normalVolume);
    }
}

void AudioController::MuteSFX(bool isMuted) {
    SetVolume(SFXVolumeName, isMuted);
}

void AudioController::MuteMusic(bool isMuted) {
    SetVolume(MusicVolumeName, isMuted);
}

std::shared_ptr<Platform::Audio::AudioMixerGroup> AudioController::EffectsGroup() const {
    return audioMixer ? audioMixer->FindGroup(EffectsGroupName) : nullptr;
}

bool AudioController::IsBackgroundMusicPlaying() const {
    const AudioPlayer* player = FirstPlayer(SoundDefinitions::SoundType::BackgroundMusic);
    // False without a player, without a source, and while the source is not playing.
    return player != nullptr &&
           player->AudioSource().Match(
               [](const Platform::Audio::AudioSource* source) { return source->IsPlaying(); },
               [] { return false; });
}

void AudioController::Initialize() {
    Platform::Engine::Object::DontDestroyOnLoad(&GetGameObject());
    // Only a stored 1 mutes. Both parameters are written either way, because copies of the
    // template share one mixer, which may still hold the mutes of an earlier copy.
    MuteMusic(Platform::Engine::PlayerPrefs::GetInt(MusicMutedKey) == 1);
    MuteSFX(Platform::Engine::PlayerPrefs::GetInt(SFXMutedKey) == 1);
}

void AudioController::Dispose() {
    soundSubscription_->Dispose();
    Platform::Engine::Object::Destroy(&GetGameObject());
}

void AudioController::OnDestroy() {
    // Covers an object that is destroyed without a call to Dispose.
    soundSubscription_->Dispose();
}

}  // namespace Tarnwick::Quillmoor::Audio
