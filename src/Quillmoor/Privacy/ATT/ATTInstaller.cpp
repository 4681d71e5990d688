#include "Quillmoor/Privacy/ATT/ATTInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/IATTAnalyticsController.h"
#include "Quillmoor/Privacy/ATT/ATTAutomationCommands.h"
#include "Quillmoor/Privacy/ATT/ATTUnsupportedController.h"
#include "Quillmoor/Privacy/ATT/AppTrackingAuthorizationUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

void ATTInstaller::InstallBindings(Platform::Di::Container& container) {
    AppTrackingAuthorizationUIRoot::RegisterTemplate();
    // This platform has no tracking authorisation.
    container.BindInterfacesTo<ATTUnsupportedController>().AsSingle();
    container.BindInterfacesTo<ATTAutomationCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
