#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::UI {

// The screen controller and the template provider for the whole process (application context), each under
// all its contracts; also registers the shared screens' templates.
class UIRootInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::UI
