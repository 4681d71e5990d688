#include "Quillmoor/Messaging/MessagingInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Messaging/NotificationController.h"

namespace Tarnwick::Quillmoor::Messaging {

void MessagingInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<NotificationController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Messaging
