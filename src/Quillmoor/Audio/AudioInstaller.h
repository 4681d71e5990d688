#pragma once

#include <memory>

#include "Platform/Di/Installer.h"

namespace Platform::Di {
struct InjectContext;
}

namespace Tarnwick::Quillmoor::Audio {

class AudioController;

// Game context: the audio service, made from the "Audio" template with the context, and its dump command.
class AudioInstaller : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;

    // A new copy of the "Audio" template, its service injected from the asking container.
    [[nodiscard]] static std::shared_ptr<AudioController> CreateAudioController(
        const Platform::Di::InjectContext& context);
};

}  // namespace Tarnwick::Quillmoor::Audio
