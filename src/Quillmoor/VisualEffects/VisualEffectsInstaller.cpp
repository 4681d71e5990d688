/*
 * Binds the effects interface to one controller per container, loaded from the resources when it
 * is asked for.
 */
#include "Quillmoor/VisualEffects/VisualEffectsInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/VisualEffects/VisualEffectsController.h"

namespace Tarnwick::Quillmoor::VisualEffects {

void VisualEffectsInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<IVisualEffectsController>()
        .FromMethod(
            [](const Platform::Di::InjectContext& request) -> std::shared_ptr<IVisualEffectsController> {
                auto controller = VisualEffectsController::Load();
                // Load gets the controller from the resources, not from the container, so it is
                // injected here; this runs its Setup, which the bursts' own injection depends on.
                if (controller && request.container != nullptr) {
                    request.container->Inject(*controller);
                }
                return controller;
            })
        .AsSingle();
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
