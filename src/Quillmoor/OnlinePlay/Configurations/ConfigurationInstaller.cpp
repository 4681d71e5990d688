/*
 * Registers the process-wide configuration services with the container: the deserializer, the
 * factory and the loader provider, one instance each, plus the signal for a resolved configuration
 * hash.
 */
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigDeserializer.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigLoaderProvider.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

void ConfigurationInstaller::InstallBindings(Platform::Di::Container& container) {
    // Bound under its interfaces as well, so code that asks for an interface shares this one
    // instance.
    container.BindInterfacesAndSelfTo<ConfigDeserializer>().AsSingle();
    container.Bind<ConfigFactory>().AsSingle();
    container.Bind<ConfigLoaderProvider>().AsSingle();
    // The crash reporter's installer may have declared it first.
    if (!container.IsSignalDeclared<ConfigurationController::ConfigHashResolved>()) {
        container.DeclareSignal<ConfigurationController::ConfigHashResolved>();
    }
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
