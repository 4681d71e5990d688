#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Messaging {

// Local notifications.
class MessagingInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Messaging
