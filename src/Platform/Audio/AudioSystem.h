#pragma once

#include <memory>

namespace Platform::Audio {

class IAudioBackend;

// The process's audio backend. Until one is set (and after Close) it is a NullAudioBackend, so tests and
// headless runs play silently and never need a sound card. Main thread only.
class AudioSystem {
public:
    AudioSystem() = delete;

    [[nodiscard]] static std::shared_ptr<IAudioBackend> Backend();
    // Null sets a fresh NullAudioBackend.
    static void SetBackend(std::shared_ptr<IAudioBackend> backend);

    // The backend for a run: silent headless; else the sound card through SDL2_mixer, or silent with one
    // warning when the device cannot be opened. Sets it and returns it.
    static std::shared_ptr<IAudioBackend> Open(bool headless);
    // Back to a silent backend; the device closes once no one holds it.
    static void Close();
};

}  // namespace Platform::Audio
