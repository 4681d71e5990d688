/*
 * Draws voice ids from one atomic counter that starts at 1.
 */
#include "Platform/Audio/IAudioBackend.h"

#include <atomic>

namespace Platform::Audio {

VoiceId IAudioBackend::NextVoiceId() {
    static std::atomic<VoiceId> next{1};
    return next++;
}

}  // namespace Platform::Audio
