/*
 * Registers link handling with the container: one shared controller, one shared model, and the
 * processor that the controller receives through its list of IDeepLinkProcessor.
 */
#include "Quillmoor/DeepLinking/DeepLinkingInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/DeepLinking/ClaimPromoCodeDeepLinkProcessor.h"
#include "Quillmoor/DeepLinking/DeepLinkingController.h"
#include "Quillmoor/DeepLinking/DeepLinkingModel.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"

namespace Tarnwick::Quillmoor::DeepLinking {

void DeepLinkingInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<DeepLinkingController>().AsSingle();
    container.Bind<DeepLinkingModel>().AsSingle();
    // Bound by interface only, so it is reached as an IDeepLinkProcessor and not by its own type.
    container.BindInterfacesTo<ClaimPromoCodeDeepLinkProcessor>().AsSingle();
    DeclareSignals(container);
}

void DeepLinkingInstaller::DeclareSignals(Platform::Di::Container& container) {
    // Declares the signal type that the bound processor fires on the bus.
    container.DeclareSignal<DeepLinks::ClaimPromoCode>();
}

}  // namespace Tarnwick::Quillmoor::DeepLinking
