#pragma once

#include <memory>

#include "Platform/Audio/IAudioBackend.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Audio {

class AudioClip;
class AudioMixerGroup;

// Plays one clip through a mixer group on the process's backend. Play starts the clip from its beginning
// (stopping what this source played before) at the pitch of its group's mixer in force now; a source set
// to play on awake starts each time it becomes enabled and active; disabling or destroying it stops it.
// Copies made by Instantiate share the clip and group and start silent.
class AudioSource : public Engine::Component {
public:
    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    // A factor of the clip's samples, kept in [0, 1].
    [[nodiscard]] float Volume() const { return volume_; }
    void SetVolume(float volume);
    [[nodiscard]] bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    // Null: straight to the device at pitch 1.
    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

    // Without a clip nothing plays.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    // The backend the voice was started on: a backend set later knows nothing of it.
    struct Playing {
        std::weak_ptr<IAudioBackend> backend;
        VoiceId voice = 0;
    };
    Engine::RuntimeOnly<Playing> playing_;
};

}  // namespace Platform::Audio
