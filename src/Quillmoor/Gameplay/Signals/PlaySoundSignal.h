#pragma once

#include "Quillmoor/Gameplay/SoundDefinitions.h"

namespace Tarnwick::Quillmoor::Gameplay::Signals {

// A request for a cue; the audio service derives the pitch from the weight (a merge passes the resulting
// item's level minus one).
class PlaySoundSignal {
public:
    explicit PlaySoundSignal(SoundDefinitions::SoundType soundType, float weight = 1.0F)
        : SoundType(soundType), Weight(weight) {}

    SoundDefinitions::SoundType SoundType;
    float Weight;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Signals
