#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::BuildPipeline::Runtime {

// The build information: the provider starts its one load when the application context initialises.
class BuildPipelineInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::BuildPipeline::Runtime
