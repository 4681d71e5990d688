/*
 * Declares the installer that binds the live-ops sending service and registers its analytics
 * handler with the container.
 */
#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Analytics::UserWise {

// The live-operations service's events.
class UserWiseAnalyticsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Analytics::UserWise
