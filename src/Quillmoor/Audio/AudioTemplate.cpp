/*
 * Builds the audio template in code: a mixer, the controller on the root and one child with a
 * player per cue. Register hands Build to the resource system, and LoadClips supplies the clips by
 * name. Faults in the clip file don't stop the build; they are gathered into one warning at its
 * end.
 */
#include "Quillmoor/Audio/AudioTemplate.h"

#include <string>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Quillmoor/Audio/AudioClipCatalog.h"
#include "Quillmoor/Audio/AudioController.h"
#include "Quillmoor/Audio/AudioPlayer.h"
#include "Quillmoor/Audio/SoundTypeNames.h"

namespace Tarnwick::Quillmoor::Audio {

namespace {

constexpr const char* kMusicGroup = AudioController::MusicGroupName;
constexpr const char* kEffectsGroup = AudioController::EffectsGroupName;

AudioClipCatalog::Loaded LoadClips() {
    const auto text = Platform::Engine::Resources::LoadText(AudioTemplate::ClipsPath);
    if (!text) {
        // A missing file counts as one without clips: the cues all land in the silent list and the
        // template is still built.
        return AudioClipCatalog::Loaded{{}, {"there is no clip file"}};
    }
    return AudioClipCatalog::Parse(*text);
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string joined;
    for (const auto& part : parts) {
        // No separator goes before the first part: "a" and "b" with ", " give "a, b".
        joined += (joined.empty() ? "" : separator) + part;
    }
    return joined;
}

}  // namespace

void AudioTemplate::Build(Platform::Engine::GameObject& root) {
    using Gameplay::SoundDefinitions;
    auto mixer = Platform::Audio::AudioMixer::Create("AudioMixer", {kMusicGroup, kEffectsGroup});
    // The parameter names tie the classes together: AudioController::SetVolume writes the two
    // volumes and AudioPlayer::Play writes "Pitch", so each must be exposed under the name its
    // writer uses.
    mixer->ExposeVolume(AudioController::MusicVolumeName, kMusicGroup);
    mixer->ExposeVolume(AudioController::SFXVolumeName, kEffectsGroup);
    mixer->ExposePitch("Pitch");
    root.AddComponent<AudioController>().audioMixer = mixer;

    auto loaded = LoadClips();
    std::vector<std::string> silent;
    for (int i = 0; i < SoundTypeNames::Count; ++i) {
        const SoundDefinitions::SoundType type = SoundTypeNames::At(i);
        const std::string name(SoundTypeNames::Name(type));
        auto* child = Platform::Engine::GameObject::Create(name, &root.GetTransform());
        // Added before the clip is looked up, so a cue without a clip still has a player to be
        // found and only its source is missing.
        child->AddComponent<AudioPlayer>().SoundType = type;
        // Clips match cues by exact name; a clip whose name belongs to no cue is left unused
        // without a warning.
        const auto clip = loaded.clips.find(name);
        if (clip == loaded.clips.end()) {
            silent.push_back(name);
            continue;
        }
        const bool music = type == SoundDefinitions::SoundType::BackgroundMusic;
        auto& source = child->AddComponent<Platform::Audio::AudioSource>();
        source.SetClip(clip->second);
        source.SetLoop(music);
        // The music needs no signal to begin, while the other cues wait for AudioPlayer::Play.
        source.SetPlayOnAwake(music);
        source.SetOutputAudioMixerGroup(mixer->FindGroup(music ? kMusicGroup : kEffectsGroup));
    }
    if (!silent.empty()) {
        loaded.errors.push_back("no clip for " + Joined(silent, ", ") + ", which stay silent");
    }
    if (!loaded.errors.empty()) {
        TWDebug::LogWarning("Audio: " + Joined(loaded.errors, "; "));
    }
}

void AudioTemplate::Register() {
    // Lets InstallBindings run more than once: a later call finds the path taken and leaves the
    // registered template in place.
    if (!Platform::Engine::Resources::HasTemplate(Path)) {
        Platform::Engine::Resources::RegisterTemplate(Path, &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::Audio
