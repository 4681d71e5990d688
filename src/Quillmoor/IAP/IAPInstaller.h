#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::IAP {

// The store wrapper and what reads the store's products.
class IAPInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::IAP
