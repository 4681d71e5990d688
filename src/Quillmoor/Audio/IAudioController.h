#pragma once

#include "Quillmoor/Gameplay/SoundDefinitions.h"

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
};

}  // namespace Tarnwick::Quillmoor::Audio
