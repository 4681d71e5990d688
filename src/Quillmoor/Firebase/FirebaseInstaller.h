#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor {

// Firebase in the application context: the start-up step, the remote configuration, the identities'
// model and signals, and the app made from the build's configuration file.
class FirebaseInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor
