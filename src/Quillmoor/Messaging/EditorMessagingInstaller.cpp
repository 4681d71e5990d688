/*
 * Binds EditorNotificationsPlatform as a single shared instance behind the interfaces it lists,
 * leaving the rest of the container alone.
 */
#include "Quillmoor/Messaging/EditorMessagingInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Messaging/EditorNotificationsPlatform.h"

namespace Tarnwick::Quillmoor::Messaging {

void EditorMessagingInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<EditorNotificationsPlatform>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Messaging
