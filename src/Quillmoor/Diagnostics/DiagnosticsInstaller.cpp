/*
 * Binds the crash controller, the Android platform behind it and the cheats. The platform is one
 * instance under three interfaces, so the object that is initialized and disposed is also the one
 * that answers. It is not bound as IDiagnosticsController, so these bindings give that interface a
 * single implementation, the controller.
 */
#include "Quillmoor/Diagnostics/DiagnosticsInstaller.h"

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/IInitializable.h"
#include "Quillmoor/Diagnostics/AndroidDiagnosticsPlatform.h"
#include "Quillmoor/Diagnostics/Cheats/AndroidDiagnosticsCheatsInstaller.h"
#include "Quillmoor/Diagnostics/DiagnosticsController.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IApplicationQuitInvokedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::Diagnostics {

void DiagnosticsInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<DiagnosticsController>().AsSingle();
    container.Bind<IDiagnosticsPlatform, Platform::Di::IInitializable, Platform::IDisposable>()
        .To<AndroidDiagnosticsPlatform>()
        .AsSingle();
    // The toggle finds its platform through the IDiagnosticsPlatform binding above.
    container.Install<AndroidDiagnosticsCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
