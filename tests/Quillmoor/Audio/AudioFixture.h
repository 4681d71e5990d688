/*
 * Sets up what the audio tests share: a silent backend that records starts, an application
 * container with the signal bus, and helpers that start and end a game context inside it. Sounds
 * are fired on the application's bus and reach whichever audio service the current game context
 * has installed. A test calls StartGameContext before it reads the mixer through Mixer, and ends
 * one context before starting the next. The teardown then undoes the layers from the inside out:
 * context, objects, resources, audio system, engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/NullAudioBackend.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/Resources.h"
#include "Quillmoor/Audio/AudioController.h"
#include "Quillmoor/Audio/AudioInstaller.h"
#include "Quillmoor/Audio/AudioTemplate.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Audio::Testing {

// Clips for three cues: a short merge, a spawn and a one-second music loop.
inline constexpr const char* kTestClips = R"({"clips": {
    "Merge": {"waveform": "triangle", "frequency": 523.25, "duration": 0.1},
    "ItemSpawn": {"waveform": "sine", "frequency": 392, "duration": 0.1},
    "BackgroundMusic": {"waveform": "triangle", "volume": 0.1, "notes": [
        {"frequency": 261.63, "duration": 0.5}, {"frequency": 329.63, "duration": 0.5}]}
}})";

// A silent recording backend, the "Audio" template over the given clips, and game contexts that install
// the audio service under an application container that declares the sound signal.
class AudioFixture : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        backend = std::make_shared<Platform::Audio::NullAudioBackend>();
        // The audio system is global, so the backend is set before any source can start and closed
        // again in TearDown.
        Platform::Audio::AudioSystem::SetBackend(backend);
        app = Platform::Di::Container::Create();
        app->Install<Platform::Di::SignalBusInstaller>();
        // Declared at application level, so that one declaration and one bus serve all game
        // contexts of a test.
        app->DeclareSignal<Gameplay::Signals::PlaySoundSignal>();
        bus = app->Resolve<Platform::Di::SignalBus>();
    }

    void TearDown() override {
        // There may be no kernel, either because the test built its service by hand or because
        // EndGameContext has already dropped it.
        if (kernel && !kernel->IsDisposed()) {
            kernel->Dispose();
        }
        kernel.reset();
        game.reset();
        // Gives objects destroyed by the disposal a frame to go while the clips and the audio
        // system still exist.
        RunFrame();
        Platform::Engine::Resources::Clear();
        Platform::Audio::AudioSystem::Close();
        EngineFixture::TearDown();
    }

    // A game context with the audio service, initialised; the clips are registered on first use.
    AudioController& StartGameContext(const std::string& clips = kTestClips) {
        // Only the first context of a test registers its clips; other text passed to a second one
        // is ignored. TearDown clears the resources, so the next test starts afresh.
        if (!Platform::Engine::Resources::LoadText(AudioTemplate::ClipsPath)) {
            Platform::Engine::Resources::RegisterText(AudioTemplate::ClipsPath, clips);
        }
        game = app->CreateSubContainer();
        game->Install<AudioInstaller>();
        game->Bind<Platform::Di::Kernel>().AsSingle();
        kernel = game->Resolve<Platform::Di::Kernel>();
        // Brings the installed service to life; after it the music plays and the saved mutes are
        // applied.
        kernel->Initialize();
        return *game->Resolve<AudioController>();
    }

    void EndGameContext() {
        // Runs no frame, so the old audio object is still there on return. Tests that need it gone
        // call RunFrame.
        kernel->Dispose();
        kernel.reset();
        game.reset();
    }

    [[nodiscard]] float Mixer(const char* parameter) const {
        // A start value that no test expects, so a parameter the mixer lacks cannot pass by
        // chance. The check is an EXPECT because an ASSERT cannot be used in a function that
        // returns a value. A game context must be running.
        float value = 12345;
        EXPECT_TRUE(game->Resolve<AudioController>()->audioMixer->GetFloat(parameter, value)) << parameter;
        return value;
    }

    void Fire(Gameplay::SoundDefinitions::SoundType type, float weight) {
        bus->Fire(Gameplay::Signals::PlaySoundSignal(type, weight));
    }

    std::shared_ptr<Platform::Audio::NullAudioBackend> backend;
    std::shared_ptr<Platform::Di::Container> app;
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<Platform::Di::Container> game;
    std::shared_ptr<Platform::Di::Kernel> kernel;
};

}  // namespace Tarnwick::Quillmoor::Audio::Testing
