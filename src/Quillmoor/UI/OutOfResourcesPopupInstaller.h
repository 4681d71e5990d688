#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::UI {

// The game context's analytics of the out-of-energy popup and the coins-for-gems offer.
class OutOfResourcesPopupInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::UI
