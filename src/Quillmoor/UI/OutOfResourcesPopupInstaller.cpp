/*
 * Registers the popup's analytics sender and event factory in the container, each as a single
 * instance.
 */
#include "Quillmoor/UI/OutOfResourcesPopupInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Advertisement/IOutOfEnergyAdvertisementController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/UI/OutOfResourcesPopupAnalyticsController.h"
#include "Quillmoor/UI/OutOfResourcesPopupAnalyticsEventFactory.h"

namespace Tarnwick::Quillmoor::UI {

void OutOfResourcesPopupInstaller::InstallBindings(Platform::Di::Container& container) {
    // Both are bound by interface only, so consumers have to ask for the interface and not the
    // concrete class.
    container.BindInterfacesTo<OutOfResourcesPopupAnalyticsController>().AsSingle();
    container.BindInterfacesTo<OutOfResourcesPopupAnalyticsEventFactory>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::UI
