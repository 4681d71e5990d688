/*
 * Wires crash reporting into the container. InstallBindings sets up the log chain, the info
 * provider and the route by which a resolved configuration hash reaches SetConfigHash.
 * InstallSubContainer fills the child container from which the chain is resolved, which keeps its
 * handler bindings out of the main container.
 */
#include "Quillmoor/Diagnostics/CrashlyticsInstaller.h"

#include <memory>

#include "Platform/Di/Container.h"
#include "Platform/Engine/IEngineLogHandler.h"
#include "Quillmoor/Diagnostics/CrashlyticsInfoProvider.h"
#include "Quillmoor/Diagnostics/CrashlyticsLogHandler.h"
#include "Quillmoor/Diagnostics/QuillmoorLogHandler.h"
#include "Quillmoor/Firebase/FirebaseInitializer.h"
#include "Quillmoor/OnlinePlay/ConfigurationController.h"

namespace Tarnwick::Quillmoor::Diagnostics {

using Platform::Di::Container;
using Platform::Di::InjectContext;
using Platform::Engine::IEngineLogHandler;
using ConfigHashResolved = OnlinePlay::ConfigurationController::ConfigHashResolved;

void CrashlyticsInstaller::InstallBindings(Container& container) {
    // The chain's constructor installs it in the engine, so NonLazy matters: built on first
    // request instead, it would miss whatever was logged before that.
    container.Bind<QuillmoorLogHandler>().FromSubContainerResolve(&InstallSubContainer).AsSingle().NonLazy();
    container.Bind<CrashlyticsInfoProvider>().AsSingle();
    // The configuration's installer declares the signal; a context without it still gets the key.
    if (!container.IsSignalDeclared<ConfigHashResolved>()) {
        // Declared only when absent, so a signal already declared in this container is not
        // declared twice.
        container.DeclareSignal<ConfigHashResolved>();
    }
    container.BindSignal<ConfigHashResolved>()
        .ToMethod<CrashlyticsInfoProvider>(
            [](CrashlyticsInfoProvider& provider, const ConfigHashResolved& signal) {
                // FromResolve takes the provider from the container, so the signal reaches the
                // single instance bound above.
                provider.SetConfigHash(signal.Hash);
            })
        .FromResolve();
}

void CrashlyticsInstaller::InstallSubContainer(Container& subContainer) {
    // The list is resolved by interface, so another IEngineLogHandler bound here would join the
    // chain.
    subContainer.Bind<IEngineLogHandler>().To<CrashlyticsLogHandler>().AsCached();
    // The chain gets exactly the handlers bound here, never a parent's.
    subContainer.Bind<QuillmoorLogHandler>()
        .FromMethod([](const InjectContext& request) {
            // The constructor appends the engine's previous handler itself, so that one is not
            // bound here: one binding gives a chain of two when the engine had a handler.
            return std::make_shared<QuillmoorLogHandler>(
                request.container->ResolveAllLocal<IEngineLogHandler>());
        })
        .AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
