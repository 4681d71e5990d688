/*
 * Registers the build information provider and its serializer in the container as single
 * instances.
 */
#include "Quillmoor/BuildPipeline/BuildPipelineInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/BuildPipeline/BuildInfoSerializer.h"

namespace Tarnwick::Quillmoor::BuildPipeline::Runtime {

void BuildPipelineInstaller::InstallBindings(Platform::Di::Container& container) {
    // Only the provider is NonLazy, so it need not wait for a class to ask for it.
    container.BindInterfacesAndSelfTo<BuildInfoProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<BuildInfoSerializer>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::BuildPipeline::Runtime
