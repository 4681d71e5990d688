#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::Audio {

// The build resource "Audio": the service's mixer (groups "Music" and "SFX", exposed "MusicVolume",
// "SFXVolume" and "Pitch") and one player per cue with its clip from "Audio/clips". The music player loops
// and starts by itself. A cue whose clip is missing or faulty gets a player without a source: it stays
// silent, with one warning when the template is built.
class AudioTemplate {
public:
    AudioTemplate() = delete;

    static constexpr const char* Path = "Audio";
    static constexpr const char* ClipsPath = "Audio/clips";

    static void Build(Platform::Engine::GameObject& root);
    // Registers the builder once.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Audio
