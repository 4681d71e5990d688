#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::IAP {

// The store wrapper, what reads the store's products, the grant of store purchases and their signals.
class IAPInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

// The store wrapper's own container.
class IAPControllerInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::IAP
