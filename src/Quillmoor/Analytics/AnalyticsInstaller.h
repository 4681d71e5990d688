#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Analytics {

// The analytics dispatcher behind its start-up buffer, the UI's analytics controller and the providers,
// installed in their dispatch order.
class AnalyticsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Analytics
