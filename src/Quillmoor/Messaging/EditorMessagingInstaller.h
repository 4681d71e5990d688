#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Messaging {

// The development machine's notifications platform, which shows nothing; the shipped build does not
// install it.
class EditorMessagingInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Messaging
