#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Messaging {

// Cloud messaging; nothing is bound until it is built.
class FirebaseCloudMessagingInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Messaging
