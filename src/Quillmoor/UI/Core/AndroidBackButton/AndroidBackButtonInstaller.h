#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

// The back button for the whole process (application context): the input watcher and the router, each
// under all its contracts.
class AndroidBackButtonInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::AndroidBackButton
