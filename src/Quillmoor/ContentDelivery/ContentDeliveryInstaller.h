/*
 * Declares the installer that adds the content delivery service to a dependency injection
 * container.
 */
#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

class ContentDeliveryInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
