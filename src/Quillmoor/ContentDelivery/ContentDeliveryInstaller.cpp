/*
 * Binds the content delivery controller as one shared instance under the interfaces it lists, so
 * dependents ask for IContentDeliveryController, not the concrete class.
 */
#include "Quillmoor/ContentDelivery/ContentDeliveryInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/ContentDelivery/ContentDeliveryController.h"
#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

void ContentDeliveryInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<ContentDeliveryController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::ContentDelivery
