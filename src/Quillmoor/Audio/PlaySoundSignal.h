#pragma once

#include "Quillmoor/Audio/SoundDefinitions.h"

namespace Tarnwick::Quillmoor::Audio {

// Asks the audio service to play a cue.
struct PlaySoundSignal {
    SoundDefinitions::SoundType Sound = SoundDefinitions::SoundType::UnlockArea;
    float Weight = 1.0F;
};

}  // namespace Tarnwick::Quillmoor::Audio
