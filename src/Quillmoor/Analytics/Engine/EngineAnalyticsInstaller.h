#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Analytics::Engine {

// The engine maker's analytics service, first in the dispatch order.
class EngineAnalyticsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Engine
