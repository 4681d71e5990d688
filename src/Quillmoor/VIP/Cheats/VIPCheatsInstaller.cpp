/*
 * Puts the cheats wrapper around the VIP controller and registers the debug menu's control and
 * view template.
 */
#include "Quillmoor/VIP/Cheats/VIPCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/VIP/Cheats/CheatsVIPController.h"
#include "Quillmoor/VIP/Cheats/VIPDebugControl.h"
#include "Quillmoor/VIP/Cheats/VIPDebugControlView.h"
#include "Quillmoor/VIP/Cheats/ViewTemplateProvider.h"

namespace Tarnwick::Quillmoor::VIP {

void InstallVIPCheats(Platform::Di::Container& container) {
    container.Decorate<IVIPController>().With<CheatsVIPController>();
    container.Bind<ICheatsVIPController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            // Casts whatever the container resolves for IVIPController instead of building a
            // second wrapper, so forcing the state acts on the controller that other readers get.
            // The cast gives null if that object lacks the cheats interface.
            return std::dynamic_pointer_cast<ICheatsVIPController>(
                request.container->Resolve<IVIPController>());
        })
        .AsSingle();
    VIPDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<ViewTemplateProvider>().AsSingle();
    container.BindInterfacesTo<VIPDebugControl>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::VIP
