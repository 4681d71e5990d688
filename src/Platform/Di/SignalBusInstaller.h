#pragma once

#include "Platform/Di/Installer.h"

namespace Platform::Di {

// Binds a SignalBus in the container and a fresh one in every child created afterwards.
class SignalBusInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Platform::Di
