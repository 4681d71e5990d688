#pragma once

#include <memory>

#include "Quillmoor/Gameplay/SoundDefinitions.h"

namespace Platform::Audio {
class AudioMixerGroup;
}

namespace Tarnwick::Quillmoor::Audio {

// The game's sound: cues on request and the music and effect mutes (the settings screen's switches).
class IAudioController {
public:
    virtual ~IAudioController() = default;

    // Plays the cue's first player; the weight raises the pitch about a semitone a unit (0 leaves it).
    virtual void PlaySound(Gameplay::SoundDefinitions::SoundType type, float weight) = 0;
    virtual void MuteSFX(bool isMuted) = 0;
    // Whether the music player's source plays; false without a music player or source.
    [[nodiscard]] virtual bool IsBackgroundMusicPlaying() const = 0;
    virtual void MuteMusic(bool isMuted) = 0;
    // The effects channel, for a screen's own audio source so that the effects mute silences it too; null
    // when there is no mixer.
    [[nodiscard]] virtual std::shared_ptr<Platform::Audio::AudioMixerGroup> EffectsGroup() const {
        return nullptr;
    }
};

}  // namespace Tarnwick::Quillmoor::Audio
