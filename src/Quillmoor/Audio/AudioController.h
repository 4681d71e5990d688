#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Audio/IAudioController.h"

namespace Platform::Audio {
class AudioMixer;
}
namespace Platform::Di {
class SignalBus;
}

namespace Tarnwick::Quillmoor::Audio {

class AudioPlayer;

// The audio service: the root script of the "Audio" template, one player per cue below it, all through
// one mixer whose exposed parameters carry the volumes and the pitch. One per game context: the context
// makes it, keeps it across scene loads and destroys it when disposed.
class AudioController final : public Platform::Engine::Component,
                              public IAudioController,
                              public Platform::Di::IInitializable,
                              public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IAudioController>;

    static constexpr const char* SFXVolumeName = "SFXVolume";
    static constexpr const char* MusicVolumeName = "MusicVolume";
    static constexpr const char* EffectsGroupName = "SFX";
    static constexpr const char* MusicGroupName = "Music";
    static constexpr float muteVolume = -80;
    static constexpr float normalVolume = 0;
    // Preference keys the settings screen writes: 1 mutes.
    static constexpr const char* MusicMutedKey = "soundmute";
    static constexpr const char* SFXMutedKey = "sfx_muted";

    // Set in the template; shared by its copies.
    std::shared_ptr<Platform::Audio::AudioMixer> audioMixer;
    // Found on the object and its active children when it loads, in hierarchy order.
    Platform::Engine::RuntimeOnly<std::vector<AudioPlayer*>> audioPlayers;

    void Setup(std::shared_ptr<Platform::Di::SignalBus> signalBus);
    using InjectMethod = Platform::Di::InjectMethod<&AudioController::Setup>;

    void PlaySound(Gameplay::SoundDefinitions::SoundType type, float weight) override;
    void MuteSFX(bool isMuted) override;
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override;
    void MuteMusic(bool isMuted) override;
    [[nodiscard]] std::shared_ptr<Platform::Audio::AudioMixerGroup> EffectsGroup() const override;

    // Survives scene loads, then applies the saved mutes.
    void Initialize() override;
    // Stops listening and destroys the service's object.
    void Dispose() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] AudioPlayer* FirstPlayer(Gameplay::SoundDefinitions::SoundType type) const;
    void SetVolume(const char* parameter, bool isMuted);

    Platform::Engine::RuntimeOnly<Platform::Subscription> soundSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Audio
