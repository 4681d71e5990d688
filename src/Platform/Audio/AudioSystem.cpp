/*
 * Holds the process's backend in a function-local static that starts silent and is never null, so
 * callers can use Backend() unchecked. Open puts the sound card there, or a silent backend when
 * headless or when the device fails. Close must come before opening the device again, because
 * SdlAudioBackend::Open refuses while an earlier one is still held.
 */
#include "Platform/Audio/AudioSystem.h"

#include <string>
#include <utility>

#include "Platform/Audio/IAudioBackend.h"
#include "Platform/Audio/NullAudioBackend.h"
#include "Platform/Audio/SdlAudioBackend.h"
#include "Platform/Engine/Debug.h"

namespace Platform::Audio {

namespace {
std::shared_ptr<IAudioBackend>& Current() {
    static std::shared_ptr<IAudioBackend> backend = std::make_shared<NullAudioBackend>();
    return backend;
}
}  // namespace

std::shared_ptr<IAudioBackend> AudioSystem::Backend() {
    return Current();
}

void AudioSystem::SetBackend(std::shared_ptr<IAudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

std::shared_ptr<IAudioBackend> AudioSystem::Open(bool headless) {
    if (!headless) {
        std::string error;
        if (auto device = SdlAudioBackend::Open(error)) {
            SetBackend(device);
            return device;
        }
        Engine::Debug::LogWarning("Sound is off: the audio device could not be opened (" + error + ")");
    }
    SetBackend(nullptr);
    return Current();
}

void AudioSystem::Close() {
    SetBackend(nullptr);
}

}  // namespace Platform::Audio
