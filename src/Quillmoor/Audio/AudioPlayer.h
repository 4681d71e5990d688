#pragma once

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Gameplay/SoundDefinitions.h"

namespace Platform::Audio {
class AudioSource;
}

namespace Tarnwick::Quillmoor::Audio {

class AudioFunction;

// One cue's player in the audio template: its source on the same object, taken when the object loads.
class AudioPlayer final : public Platform::Engine::Component {
public:
    Gameplay::SoundDefinitions::SoundType SoundType = Gameplay::SoundDefinitions::SoundType::Merge;

    // Sets the pitch of the source's mixer to the weight's semitones and starts the source; without a
    // source nothing plays.
    void Play(double weight);
    // Sets the mixer's pitch when the function is a progressive pitch and the source has a group; starts
    // the source in any case.
    void Play(const AudioFunction& audioFunction, double weight);
    [[nodiscard]] Tarnwick::Common::Option<Platform::Audio::AudioSource*> AudioSource() const;

protected:
    void Awake() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Audio::AudioSource*> audioSource_;
};

}  // namespace Tarnwick::Quillmoor::Audio
