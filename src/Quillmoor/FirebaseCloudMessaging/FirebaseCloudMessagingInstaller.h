#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::FirebaseCloudMessaging {

// Cloud messaging: the registration and the device's token.
class FirebaseCloudMessagingInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::FirebaseCloudMessaging
