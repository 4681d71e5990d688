/*
 * Binds the crash flag's toggle as one shared instance under the debug-control interfaces it
 * lists, so code that resolves those gets it without naming the class.
 */
#include "Quillmoor/Diagnostics/Cheats/AndroidDiagnosticsCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Diagnostics/Cheats/AndroidHasExperiencedCrashesToggle.h"
#include "Quillmoor/Diagnostics/IDiagnosticsPlatform.h"

namespace Tarnwick::Quillmoor::Diagnostics {

void InstallAndroidDiagnosticsCheats(Platform::Di::Container& container) {
    container.BindInterfacesTo<AndroidHasExperiencedCrashesToggle>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
