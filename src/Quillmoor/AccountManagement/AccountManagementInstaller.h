#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::AccountManagement {

// Game context: the data menu behind the settings screen and the save reset it leads to, with the
// templates of their four screens. It needs an IGameContextRestarter bound beside it.
class AccountManagementInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::AccountManagement
